/*
 * Binds the particle settings to the field names used in authored data, so that effects can be
 * tuned without code. `ParticleSystem::Describe` passes its own fields on to
 * `ParticleSettings::Describe`, so these names stand directly on the component. Renaming one here
 * cuts off the data that uses it.
 */
#include "platform/render/particle_simulation.h"

namespace dentwell {

// Reads through `Vec2`, x becoming the lower end and y the upper: `[2, 5]` gives min 2 and max 5.
void FieldCodec<Spread>::Read(const Node& node, Spread& value, const Reading&) {
    Vec2 ends;
    ReadField(node, ends);
    value = {ends.x, ends.y};
}

void ParticleBurst::Describe(Fields& fields) {
    // A burst left at time 0 goes off within `Play` itself, which emits the bursts from just
    // before 0 up to 0.
    fields.Optional("time", time);
    fields.Required("count", count);
}

void ParticleSettings::Describe(Fields& fields) {
    fields.Optional("duration", duration);
    fields.Optional("loop", loop);
    fields.Optional("playOnAwake", playOnAwake);
    fields.Optional("prewarm", prewarm);
    fields.Optional("unscaledTime", unscaledTime);
    fields.Optional("emission", emission);
    fields.Optional("rate", rate);
    fields.Optional("ratePerMetre", ratePerMetre);
    fields.Optional("bursts", bursts);
    fields.Optional("maxParticles", maxParticles);
    fields.Optional("shape", shape);
    fields.Optional("angle", angle);
    fields.Optional("radius", radius);
    fields.Optional("box", box);
    fields.Optional("worldSpace", worldSpace);
    fields.Optional("startLifetime", startLifetime);
    fields.Optional("startSpeed", startSpeed);
    fields.Optional("startSize", startSize);
    fields.Optional("startRotation", startRotation);
    fields.Optional("spin", spin);
    fields.Optional("startColor", startColor);
    fields.Optional("startColors", startColors);
    fields.Optional("inheritVelocity", inheritVelocity);
    fields.Optional("gravity", gravity);
    fields.Optional("force", force);
    fields.Optional("drag", drag);
    fields.Optional("flutter", flutter);
    fields.Optional("sizeOverLifetime", sizeOverLifetime);
    fields.Optional("colorOverLifetime", colorOverLifetime);
    fields.Optional("sprite", sprite);
    fields.Optional("texture", texture);
    fields.Optional("additive", additive);
    fields.Optional("lit", lit);
    fields.Optional("hugsGround", hugsGround);
    fields.Optional("stretch", stretch);
}

}  // namespace dentwell
