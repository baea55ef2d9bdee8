#pragma once

#include <optional>

#include "platform/tween/tween.h"
#include "player/widgets/click_listener.h"

namespace dentwell {

class Image;

/// Locks its button for some game time while an image empties; with `autoMode`, after every click.
class ButtonCoolDown : public ClickListener {
public:
    void Describe(Fields& fields) override;
    void StartCoolDown() { StartCoolDown(coolDownDuration); }
    void StartCoolDown(float duration);
    void StopIfValid() { running.Stop(); }

private:
    void OnClick() override;
    Routine CoolDown(float duration);

    Ref<Image> fillImage;
    float coolDownDuration = 1;  // seconds
    bool autoMode = false;
    RoutineHandle running;
};

/// Two pulses and a rest, over and over, while it is enabled.
class ButtonPulsation : public Component {
public:
    void Describe(Fields& fields) override;
    void StopPulsation();

private:
    void OnEnable() override;
    void Start() override { Pulsate(); }
    void OnDisable() override { StopPulsation(); }
    void Pulsate();

    float targetScale = 1.1f;
    float pulsationDuration = 0.3f;  // seconds, one way
    float pulsationDelay = 1;
    float startDelay = 1;
    float loopDelay = 1;
    Tween sequence;
    std::optional<Vec3> restingScale;  // known once it has started
};

}  // namespace dentwell
