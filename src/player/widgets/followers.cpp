// Widgets that only follow something else: the language, the pause.
#include "framework/localization/localization_manager.h"
#include "framework/pause/pause_manager.h"
#include "platform/prelude.h"
#include "platform/ui/text.h"

namespace dentwell {
namespace {

/// Falls back to the label's authored text.
class LocalizedRichText : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("textComponent", textComponent);
        fields.Required("localizedTextKey", localizedTextKey);
    }

private:
    void Awake() override {
        if (!textComponent) textComponent = GetComponent<Text>();
        // Read here because OnEnable, which runs after Awake, overwrites the label, and the
        // authored text could not be recovered from it later.
        defaultValue = textComponent->GetText();
    }
    void OnEnable() override {
        // A language loaded while this was disabled raised an event that it did not hear, so it
        // catches up before it listens again.
        Refresh();
        Zelq::LocalizationManager::OnLanguageLoaded().Add(this, &LocalizedRichText::Refresh);
    }
    void OnDisable() override {
        Zelq::LocalizationManager::OnLanguageLoaded().Remove(this, &LocalizedRichText::Refresh);
    }
    void Refresh() { textComponent->SetText(Zelq::LocalizationManager::GetString(localizedTextKey, defaultValue)); }

    Ref<Text> textComponent;
    std::string localizedTextKey;
    std::string defaultValue;
};

/// Switches objects off for the length of a pause.
class OnPauseObjectsHide : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("gameObjectsToHide", gameObjectsToHide); }

private:
    void OnEnable() override { Zelq::PauseManager::OnPause().Add(this, &OnPauseObjectsHide::OnPause); }
    void OnDisable() override { Zelq::PauseManager::OnPause().Remove(this, &OnPauseObjectsHide::OnPause); }

    void OnPause(bool paused) {
        // A pause records just the objects that were active, so the resume leaves alone one that
        // was already off: with A on and B off, `hidden` holds A, and only A comes back. The
        // exchange empties the list as the resume begins, so a second resume finds nothing to do.
        for (const Ref<GameObject>& object : paused ? gameObjectsToHide : std::exchange(hidden, {})) {
            if (!object) continue;
            if (paused && object->ActiveSelf()) hidden.push_back(object);
            object->SetActive(!paused);
        }
    }

    std::vector<Ref<GameObject>> gameObjectsToHide;
    std::vector<Ref<GameObject>> hidden;
};

const Registered<LocalizedRichText, OnPauseObjectsHide> kTypes;

}  // namespace
}  // namespace dentwell
