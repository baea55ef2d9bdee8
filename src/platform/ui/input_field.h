#pragma once

#include <string>

#include "platform/ui/selectable.h"

namespace dentwell {

class Text;

/// One line of typed text. A press gives it the keyboard; Return, Escape or a press elsewhere takes it away.
class InputField final : public Selectable {
public:
    enum class ContentType { Standard, Digits, Pin };

    void Describe(Fields& fields) override;

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` when the text changes.
    void SetText(std::string value);
    void SetTextWithoutNotify(std::string value);
    bool IsFocused() const;

    Event<const std::string&> onValueChanged;
    Event<const std::string&> onEndEdit;
    Ref<Text> textComponent;
    Ref<GameObject> placeholder;  // active while it is empty
    ContentType contentType = ContentType::Standard;
    int characterLimit = 0;  // 0 is none
    bool readOnly = false;

private:
    void Update() override;
    void OnDisable() override;
    void Edit();
    void SetEditing(bool now);
    void ShowText();

    std::string text;
    bool editing = false;
};

}  // namespace dentwell
