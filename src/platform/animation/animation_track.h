#pragma once

#include <vector>

#include "platform/core/maths.h"
#include "platform/core/ref.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Fields;
class GameObject;

/// One property of one object. Poses are relative to how the object was authored.
class AnimatedProperty {
public:
    enum class Kind {
        Position,  // added to the local position, or to a rectangle's anchored one
        Rotation,  // Euler degrees about the object's own axes; they may exceed a turn
        Scale,     // a factor
        Alpha,     // of the object's canvas group, or else its graphic
        Active,    // on from 0.5
    };

    /// Takes the object's present state as the authored one.
    AnimatedProperty(GameObject& animated, Kind animatedKind);

    bool Is(const Ref<GameObject>& object, Kind otherKind) const { return target == object && kind == otherKind; }
    /// The value that leaves the object as it was authored.
    Vec3 Rest() const;
    void Set(Vec3 value) const;

private:
    Ref<GameObject> target;
    Kind kind;
    Vec3 authored;
};

/// The course of one property through an animator's state.
struct AnimationTrack {
    /// Authored as `[seconds, value]`.
    struct Key {
        float time = 0;
        Vec3 value;
    };

    Ref<GameObject> target;  // empty: the animator's own object
    AnimatedProperty::Kind property = AnimatedProperty::Kind::Position;
    std::vector<Key> keys;
    Ease ease = Ease::InOutSine;  // from each key to the next

    void Describe(Fields& fields);
    Vec3 Evaluate(float time) const;
};

}  // namespace dentwell
