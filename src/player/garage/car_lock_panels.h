/*
 * Declares two panels with the same pattern: Show fills in the progress and reveals the panel with
 * its button, Hide removes both, and a click raises an event for the owner to act on. They differ
 * in how progress is measured, and only the first has to remember which kind of level to launch.
 */
#pragma once

#include <string_view>

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/scene/component.h"
#include "save/saved_enums.h"

// What stands in the place of Play while a car is still to be earned. Each has a button that leads to where it is
// earned.
namespace dentwell {

class Button;
class Image;
class Sprite;
class Text;
struct DriftUnlockableCarsData;

class CarForSkillTestPanel : public Component {
public:
    Event<SkillLevelType> OnLaunchSkillTestClick;

    void Describe(Fields& fields) override;
    void Show(int levelsToUnlock, SkillLevelType type);
    void Hide() { SetShown(false); }
    // Static, so a car's lock can be checked without a panel at hand.
    static bool CheckCarUnlock(int levelsToUnlock, SkillLevelType type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetShown(bool shown);
    void Launch() { OnLaunchSkillTestClick.Raise(skillLevelType); }

    Ref<Text> completedLevelsText;
    Ref<Button> carForSkillTestButton;
    Ref<Image> icon;
    Asset<Sprite> skillIcon;
    Asset<Sprite> wipeoutIcon;
    // Set by Show and handed on by Launch, so a click leads to the type last shown.
    SkillLevelType skillLevelType = SkillLevelType::None;
};

class CarForDriftPointsPanel : public Component {
public:
    // Raised by carForDriftButton. It carries no argument, since this panel has no type to tell
    // apart.
    Event<> OnCarForSkillTestButtonClick;

    void Describe(Fields& fields) override;
    void Show(int driftPoints, std::string_view uniqID);
    void Hide() { SetShown(false); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetShown(bool shown);
    void Launch() { OnCarForSkillTestButtonClick.Raise(); }

    Ref<Text> progressText;
    Ref<Button> carForDriftButton;
    Asset<DriftUnlockableCarsData> driftUnlockableCarsData;
};

}  // namespace dentwell
