#pragma once

#include <functional>
#include <vector>

#include "platform/core/callback.h"
#include "platform/core/maths.h"

namespace dentwell {

class Transform;
class TweenState;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuint,
    OutQuint,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
    OutElastic,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
float Eased(Ease ease, float t);

enum class LoopType { Restart, Yoyo };

/// A handle to an animation that plays from the moment it is made, on game time. It reads its starting value at its
/// first update, and ends quietly when its target dies. Every call on an empty or stale handle is harmless.
class Tween {
public:
    static constexpr int kForever = -1;

    Tween() = default;
    /// The general form: `begin` runs once, then `apply` gets the eased progress.
    static Tween Custom(Lifetime target, float duration, std::function<void()> begin, std::function<void(float)> apply);

    /// From the getter's value to `end`: a float, an int (rounded), a vector or a colour.
    template <class T, class Getter, class Setter>
    static Tween To(const Tracked& target, Getter get, Setter set, T end, float duration) {
        const auto start = std::make_shared<T>();
        const auto apply = [start, set, end](float t) {
            if constexpr (std::is_integral_v<T>) {
                set(static_cast<T>(std::llrint(*start + (static_cast<double>(end) - *start) * t)));
            } else {
                set(t == 1 ? end : LerpUnclamped(*start, end, t));
            }
        };
        return Custom(
            target.Life(), duration, [start, get] { *start = get(); }, apply);
    }

    template <class T, class Setter>
    static Tween Between(const Tracked& target, T start, T end, float duration, Setter set) {
        return To(
            target, [start] { return start; }, set, end, duration);
    }

    /// An empty sequence, to be filled in the same frame.
    static Tween Sequence(const Tracked& target);
    /// After all that is in the sequence so far.
    Tween Append(Tween step) const;
    /// Alongside what was appended last.
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action callback) const;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetRealTime(bool realTime = true) const;
    Tween OnComplete(Action callback) const;

    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;
    /// Ends where it is, without calling back.
    void Kill() const;
    /// Jumps to the end and calls back. An endless tween is killed.
    void Complete() const;

    /// Gives the tweens that were playing, so that the caller can resume just those.
    static std::vector<Tween> PauseAll();

private:
    explicit Tween(Ref<TweenState> running) : state(running) {}

    Ref<TweenState> state;
};

enum class Axis { X, Y, Z };

Tween TweenMove(Transform& transform, Vec3 end, float duration);
Tween TweenMove(Transform& transform, Axis axis, float end, float duration);
Tween TweenLocalMove(Transform& transform, Axis axis, float end, float duration);
Tween TweenScale(Transform& transform, Vec3 end, float duration);
Tween TweenScale(Transform& transform, float end, float duration);

}  // namespace dentwell
