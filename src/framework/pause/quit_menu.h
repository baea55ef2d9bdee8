#pragma once

#include <string>

#include "platform/input/key_code.h"
#include "platform/scene/component.h"

namespace dentwell::Zelq {

class WarningPanel;

/// Asks whether to quit when the back key is pressed.
class QuitMenu : public Component {
public:
    void Describe(Fields& fields) override;
    /// Closes the question instead, if it is open.
    void ShowQuitDialogue();
    void HideDialogue();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnKeyPressed(KeyCode key);

    std::string localizationKey = "quit_dialogue";
    std::string defaultMessage = "Do you want to quit ?";
    Ref<WarningPanel> panel;
};

}  // namespace dentwell::Zelq
