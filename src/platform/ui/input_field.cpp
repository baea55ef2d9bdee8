/*
 * Edits a line of text while its object is the event system's selection. Update applies the typed
 * letters, then brings the editing state in line with the focus, then refreshes the label,
 * placeholder and caret. Text changes pass through SetTextWithoutNotify, so what is shown follows
 * what is stored.
 */
#include "platform/ui/input_field.h"

#include "platform/input/input_state.h"
#include "platform/prelude.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/utf8.h"

namespace dentwell {
namespace {

constexpr float kBlinkSeconds = 1;

std::string TypedNow(const InputState& input) {
    const bool control =
        input.held[InputState::Index(KeyCode::LeftCtrl)] || input.held[InputState::Index(KeyCode::RightCtrl)];
    // A paste replaces whatever else was typed in that frame.
    return control && input.WentDown(KeyCode::V) ? Clipboard::Text() : input.typed;
}

}  // namespace

void InputField::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields.Required("textComponent", textComponent);
    fields.Optional("placeholder", placeholder);
    fields.Optional("text", text);
    fields.Optional("contentType", contentType);
    fields.Optional("characterLimit", characterLimit);
    fields.Optional("readOnly", readOnly);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Optional("onEndEdit", onEndEdit);
}

void InputField::SetText(std::string value) {
    // Keeps onValueChanged quiet when Edit refused every letter.
    if (value == text) return;
    SetTextWithoutNotify(std::move(value));
    onValueChanged.Raise(text);
}

void InputField::SetTextWithoutNotify(std::string value) {
    text = std::move(value);
    ShowText();
}

bool InputField::IsFocused() const { return !readOnly && EventSystem::Selected() == &gameObject() && AcceptsInput(); }

void InputField::Update() {
    if (IsFocused()) Edit();
    // Focus is asked for again because Edit may have dropped it; onEndEdit then follows in the
    // same update.
    SetEditing(IsFocused());
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    if (EventSystem::Selected() == &gameObject()) EventSystem::SetSelected(nullptr);
    SetEditing(false);
}

void InputField::Edit() {
    const InputState& input = InputState::Get();
    if (const std::string typed = TypedNow(input); !typed.empty()) {
        // Decoded first, so that a backspace and the limit count code points and not bytes.
        std::u32string letters = DecodeUtf8(text);
        for (const char32_t letter : DecodeUtf8(typed)) {
            const bool allowed =
                contentType == ContentType::Standard ? letter >= U' ' : letter >= U'0' && letter <= U'9';
            // Letters apply in order, so "12", a backspace and "3" give "13". The backspace itself
            // is never allowed in as a letter.
            if (letter == U'\b' && !letters.empty()) letters.pop_back();
            if (allowed && (characterLimit <= 0 || std::ssize(letters) < characterLimit)) letters += letter;
        }
        SetText(EncodeUtf8(letters));
    }
    // Comes after the letters, so those typed in the same frame as Return are kept.
    if (input.WentDown(KeyCode::Return) || input.WentDown(KeyCode::Escape)) EventSystem::SetSelected(nullptr);
}

void InputField::SetEditing(bool now) {
    // Only a real change gets past here, so each edit ends with one onEndEdit.
    if (std::exchange(editing, now) == now) return;
    Ref<Tracked>& typist = InputState::Get().typist;
    if (now) {
        typist = this;
        return;
    }
    // Another field may have become the typist already; its claim must stay.
    if (typist == this) typist = nullptr;
    onEndEdit.Raise(text);
}

void InputField::ShowText() {
    if (placeholder) placeholder->SetActive(text.empty() && !editing);
    if (!textComponent) return;
    // One dot per byte, which is one per letter as long as a pin holds only digits.
    textComponent->SetText(contentType == ContentType::Pin ? EncodeUtf8(std::u32string(text.size(), U'•')) : text);
    textComponent->showCaret = editing && Repeat(Time::UnscaledNow(), kBlinkSeconds) < kBlinkSeconds / 2;
}

const Registered<InputField> kTypes;

}  // namespace dentwell
