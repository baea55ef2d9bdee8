#pragma once

#include "platform/content/asset.h"
#include "platform/core/event.h"
#include "platform/core/object_pool.h"
#include "platform/scene/instantiate.h"
#include "platform/tween/tween.h"

namespace dentwell {

class Image;

/// One reward icon in flight.
class FloatingItem : public Component {
public:
    Event<FloatingItem&> OnAnimationComplete;

    void Describe(Fields& fields) override;
    /// Along an arc that rises `arcHeight` (or sinks, when negative) in its middle.
    void Animate(Vec3 startPosition, Vec3 endPosition, float arcHeight, float duration);
    Vec3 Position() const;
    void SetPosition(Vec3 position);

private:
    void OnLoaded() override;
    void OnDestroy() override { moveTween.Kill(); }

    Ref<Transform> rectTransform;
    Tween moveTween;
};

/// Flies icons one after another from one place on the screen to another.
class FloatingRewardAnimator : public Component {
public:
    /// Once for each icon, as it arrives.
    Event<> OnFloatingItemEndReach;

    void Describe(Fields& fields) override;
    void AnimateReward(int amount);

private:
    void Awake() override;
    Routine Fly(int amount);
    void ItemAnimationComplete(FloatingItem& item);

    Template prefab;
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    float arcHeight = 50;
    float flyDuration = 0.5f;        // seconds
    float delayBetweenItems = 0.1f;  // seconds
    ObjectPool<Ref<FloatingItem>> pool;
};

/// A full-screen tint that pulses to warn.
class WarningFade : public Component {
public:
    void Describe(Fields& fields) override;
    /// `loops` counts the legs, so 2 goes there and back once.
    void StartFadePulsation(float fadeEndValue, float fadeTime, int loops);
    void StopFadePulsation() { CompleteFadeTween(); }
    void CompleteFadeTween() { fadeTween.Complete(); }

private:
    void OnDestroy() override { fadeTween.Kill(); }

    Ref<Image> alertImage;
    Tween fadeTween;
};

}  // namespace dentwell
