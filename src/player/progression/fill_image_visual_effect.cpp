/*
 * Keeps a particle emitter on the edge of a cover. Moving it also starts it, so a caller has just
 * to call `Stop` at the end.
 */
#include "player/progression/fill_image_visual_effect.h"

#include "platform/prelude.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_particles.h"

namespace dentwell {

const Registered<FillImageVisualEffect> kTypes;

void FillImageVisualEffect::Describe(Fields& fields) {
    fields.Required("fillParticlesRectTransform", fillParticlesRectTransform);
    fields.Required("fillParticleSystem", fillParticleSystem);
}

void FillImageVisualEffect::Play() {
    // An emitter that is already running is left alone, so the repeated calls from `Move` do not
    // restart it at each step.
    if (!std::exchange(emitting, true) || !fillParticleSystem->IsPlaying()) fillParticleSystem->Play();
}

void FillImageVisualEffect::Stop() {
    emitting = false;
    fillParticleSystem->Stop();
}

void FillImageVisualEffect::Move(float newFillAmount) {
    Play();
    RectTransform& emitter = *fillParticlesRectTransform;
    // A fill of 0.75 puts both vertical anchors at 0.25.
    emitter.SetAnchors({emitter.AnchorMin().x, 1 - newFillAmount}, {emitter.AnchorMax().x, 1 - newFillAmount});
    emitter.SetAnchoredPosition({});
}

}  // namespace dentwell
