// The win, lose and lap rules of the older levels. Their panels and HUD are scene objects that they only switch.
#include "framework/localization/language_text_key.h"
#include "modes/events/classic/legacy_unlock.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

constexpr std::string_view kPlayerTag = "Player";
constexpr std::string_view kEnemyTag = "Enemy";

/// A pit that the player must stay out of and into which every enemy must be pushed. It counts entries, and acts once.
class DeadZone : public Component {
    void Describe(Fields& fields) override {
        fields.Required("WinPanel", WinPanel);
        fields.Required("LosePanel", LosePanel);
        fields.Required("HUD_Panel", HUD_Panel);
        fields.Required("CounterEnemyDeath", CounterEnemyDeath);
        fields.Optional("leftLabel", leftLabel);
    }

    void Start() override { ShowLeft(); }

    void OnTriggerEnter(Collider& other) override {
        if (done) return;
        const std::string& tag = other.gameObject().Tag();
        if (tag == kPlayerTag) return End(*LosePanel);
        if (tag != kEnemyTag) return;
        --CounterEnemyDeath;
        ShowLeft();
        if (CounterEnemyDeath > 0) return;
        End(*WinPanel);
        UnLockLevel();
    }

    /// How many enemies are still to go in, for the player to see.
    void ShowLeft() {
        if (leftLabel) leftLabel->SetKey("classic.cars_left", std::max(CounterEnemyDeath, 0));
    }

    void End(GameObject& panel) {
        done = true;
        panel.SetActive(true);
        HUD_Panel->SetActive(false);
        Destroy(gameObject());
    }

    Ref<GameObject> WinPanel;
    Ref<GameObject> LosePanel;
    Ref<GameObject> HUD_Panel;
    int CounterEnemyDeath = 0;
    Ref<Zelq::LanguageTextKey> leftLabel;
    bool done = false;  // the zone goes at the end of the frame, and a second car may fall in before
};

/// One of two lap triggers that hand over to each other: one whose count is N finishes on the (N + 2)-th pass.
class RoadTrigger : public Component {
    void Describe(Fields& fields) override {
        fields.Required("otherTrigger", otherTrigger);
        fields.Required("CircleCounter", CircleCounter);
        fields.Required("FinishPanel", FinishPanel);
        fields.Required("HUD", HUD);
        fields.Optional("Parking", Parking);
    }

    void OnTriggerEnter(Collider& other) override {
        if (other.gameObject().Tag() != kPlayerTag) return;
        gameObject().SetActive(false);
        if (CircleCounter < 0) {
            FinishPanel->SetActive(true);
            HUD->SetActive(false);
            if (Parking) Parking->SetActive(false);
            UnLockLevel();
            return;
        }
        otherTrigger->SetActive(true);
        --CircleCounter;
    }

    Ref<GameObject> otherTrigger;
    int CircleCounter = 0;
    Ref<GameObject> FinishPanel;
    Ref<GameObject> HUD;
    Ref<GameObject> Parking;
};

/// An obstacle that loses the level at a touch of the player's car while the run is on.
class ObjectCollision : public Component {
    void Describe(Fields& fields) override {
        fields.Required("LoserPanel", LoserPanel);
        fields.Required("RoadTrigger", roadTrigger);
        fields.Required("HUD", HUD);
    }

    void OnCollisionEnter(const Collision& collision) override {
        // The run's end, won or lost, takes its HUD down; a touch after that must not lay a loss over the result.
        if (collision.gameObject().Tag() != kPlayerTag || !HUD->ActiveSelf()) return;
        LoserPanel->SetActive(true);
        roadTrigger->SetActive(false);
        HUD->SetActive(false);
    }

    Ref<GameObject> LoserPanel;
    Ref<GameObject> roadTrigger;
    Ref<GameObject> HUD;
};

/// Puts the player's car back at a point when it leaves the zone, turned and moving as it was.
class RespawnZone : public Component {
    void Describe(Fields& fields) override { fields.Required("RespawnPoint", RespawnPoint); }

    void OnTriggerExit(Collider& other) override {
        GameObject& object = other.gameObject();
        if (object.Tag() != kPlayerTag) return;
        const Vec3 point = RespawnPoint->transform().Position();
        if (const auto body = object.GetComponent<Rigidbody>()) body->SetPosition(point);
        object.transform().SetPosition(point);
    }

    Ref<GameObject> RespawnPoint;
};

const Registered<DeadZone, RoadTrigger, ObjectCollision, RespawnZone> kTypes;

}  // namespace
}  // namespace dentwell
