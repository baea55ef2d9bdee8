#include "platform/prelude.h"

namespace dentwell {
namespace {

constexpr float kStrikeSeconds = 0.55f;
constexpr float kFlickerSeconds = 0.2f;
constexpr float kLitShare = 0.7f;  // of each flicker

/// Shows a bolt in a few quick flickers, again and again.
class Lightning : public Component {
    void Describe(Fields& fields) override {
        fields.Required("bolt", bolt);
        fields.Required("interval", interval);
    }

    void Update() override {
        sinceStrike = std::fmod(sinceStrike + Time::Delta(), interval);
        bolt->SetActive(sinceStrike < kStrikeSeconds &&
                        std::fmod(sinceStrike, kFlickerSeconds) < kFlickerSeconds * kLitShare);
    }

    Ref<GameObject> bolt;
    float interval = 0;  // seconds
    float sinceStrike = kStrikeSeconds;
};

const Registered<Lightning> kTypes;

}  // namespace
}  // namespace dentwell
