/*
 * Samples keyframes over time and writes values to one property of an object. An AnimatedProperty
 * reads the authored state when it is built, and Set combines later values with it: position,
 * rotation and scale are relative, while alpha and activity replace it. Evaluate just computes a
 * value; the caller passes it to Set.
 */
#include "platform/animation/animation_track.h"

#include "platform/prelude.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace dentwell {

template <>
struct FieldCodec<AnimationTrack::Key> {
    static void Read(const Node& node, AnimationTrack::Key& key, const Reading&) {
        if (node.Items().size() != 2) node.Fail("expected [seconds, value]");
        ReadField(node.Items()[0], key.time);
        ReadField(node.Items()[1], key.value);
    }
};

namespace {

using Kind = AnimatedProperty::Kind;

float AlphaOf(const GameObject& object) {
    if (const auto group = object.GetComponent<CanvasGroup>()) return group->Alpha();
    if (const auto graphic = object.GetComponent<Graphic>()) return graphic->Alpha();
    throw Error("{} has no canvas group or graphic to fade", object.Path());
}

void SetAlpha(const GameObject& object, float alpha) {
    if (const auto group = object.GetComponent<CanvasGroup>()) return group->SetAlpha(alpha);
    // The dereference relies on the constructor, whose read throws for an object with neither
    // component. The clamp catches an ease that overshoots.
    object.GetComponent<Graphic>()->SetAlpha(Clamp01(alpha));
}

Vec3 Read(const GameObject& object, Kind kind) {
    switch (kind) {
        case Kind::Position:
            if (const auto rect = object.GetComponent<RectTransform>()) return {rect->AnchoredPosition(), 0};
            return object.transform().LocalPosition();
        case Kind::Rotation:
            return object.transform().LocalEulerAngles();
        case Kind::Scale:
            return object.transform().LocalScale();
        case Kind::Alpha:
            return Vec3(AlphaOf(object));
        case Kind::Active:
            break;
    }
    return Vec3(object.ActiveSelf() ? 1 : 0);
}

}  // namespace

AnimatedProperty::AnimatedProperty(GameObject& animated, Kind animatedKind)
    : target(animated), kind(animatedKind), authored(Read(animated, animatedKind)) {}

Vec3 AnimatedProperty::Rest() const {
    // Alpha and activity are absolute, so their neutral value is the authored one; an offset rests
    // at 0 and a factor at 1.
    if (kind == Kind::Alpha || kind == Kind::Active) return authored;
    return Vec3(kind == Kind::Scale ? 1 : 0);
}

void AnimatedProperty::Set(Vec3 value) const {
    if (!target) return;
    switch (kind) {
        case Kind::Position:
            if (const auto rect = target->GetComponent<RectTransform>())
                return rect->SetAnchoredPosition(Vec2(authored + value));
            return target->transform().SetLocalPosition(authored + value);
        case Kind::Rotation:
            // The authored turn stands on the left, so the track turns the object about its own
            // axes as authored.
            return target->transform().SetLocalRotation(Euler(authored) * Euler(value));
        case Kind::Scale:
            return target->transform().SetLocalScale(authored * value);
        case Kind::Alpha:
            return SetAlpha(*target, value.x);
        case Kind::Active:
            return target->SetActive(value.x >= 0.5f);
    }
}

void AnimationTrack::Describe(Fields& fields) {
    fields.Optional("target", target);
    fields.Required("property", property);
    fields.Required("keys", keys);
    fields.Optional("ease", ease);
}

Vec3 AnimationTrack::Evaluate(float time) const {
    // Finds the first key later than `time`, so of keys with the same time the last one counts,
    // and the span up to `next` is never zero. The keys must be sorted and not empty.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end() || property == Kind::Active) return last.value;
    // With keys [0, 0] and [2, 10] at 0.5 s the fraction is 0.25, which InOutSine eases to about
    // 0.15, giving about 1.5.
    return LerpUnclamped(last.value, next->value, Eased(ease, InverseLerp(last.time, next->time, time)));
}

}  // namespace dentwell
