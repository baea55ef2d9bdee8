#pragma once

#include <string>

#include "platform/scene/component.h"

namespace dentwell {

class RectTransform;

/// The developer menu: facts about the build and the device, a few controls, and whatever the rest of the game adds
/// with a `HiddenMenuExtensionAttribute`.
class HiddenWindow : public Component {
public:
    static void ShowWindow(const std::string& backToScene);

private:
    /// One step a frame, behind a progress bar.
    Routine CreateGUI();
    void CreateMainContainer();
    void CreateLoadingCover();
    void ShowProgress(float rightEnd, float contentHeight) const;
    /// These two start at that depth and give the height they take.
    float CreateProjectInfoText(float contentHeight) const;
    float CreateControllLines(float contentHeight);
    /// Gives the depth below the last block.
    float CreateControllBlocks(float contentHeight) const;
    void CloseWindow();

    std::string backToSceneName;
    Ref<RectTransform> mainContentTran;
    Ref<RectTransform> loadProgressRect;
    bool closing = false;
};

}  // namespace dentwell
