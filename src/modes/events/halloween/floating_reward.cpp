/*
 * Sends pooled icons along arcs between two points, and separately pulses the alpha of a warning
 * image. AnimateReward starts a routine that takes icons from the pool at short intervals and
 * launches them. As each flight ends, the icon's completion event puts it back in the pool and
 * then tells the animator's own listeners.
 */
#include "modes/events/halloween/floating_reward.h"

#include <numbers>

#include "platform/prelude.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"

namespace dentwell {
namespace {

const Registered<FloatingItem, FloatingRewardAnimator, WarningFade> kTypes;

constexpr std::size_t kPoolStart = 10;
constexpr std::size_t kPoolKept = 20;
// A height of 50 gives arcs between 40 and 60, which Fly then turns downward about half the time.
constexpr float kArcSpread = 0.2f;  // of the arc's height, either way

}  // namespace

void FloatingItem::Describe(Fields& fields) { fields.Optional("rectTransform", rectTransform); }

void FloatingItem::OnLoaded() {
    if (!rectTransform) rectTransform = transform();
}

Vec3 FloatingItem::Position() const { return rectTransform->Position(); }

void FloatingItem::SetPosition(Vec3 position) { rectTransform->SetPosition(position); }

void FloatingItem::Animate(Vec3 startPosition, Vec3 endPosition, float arcHeight, float duration) {
    SetPosition(startPosition);
    const Vec3 delta = endPosition - startPosition;
    // An icon has one flight at a time; an older tween left running would fight the new one over
    // the position.
    moveTween.Kill();
    moveTween =
        Tween::Custom(
            Life(), duration, [] {},
            [this, startPosition, delta, arcHeight](float t) {
                // The sine is 0 at both ends and 1 halfway, so the arc doesn't shift the end
                // points. From (0, 0) to (100, 200) with height 50, t = 0.5 gives (50, 150). Depth
                // stays at the start's z; the end's z is not used.
                const float lift = std::sin(t * std::numbers::pi_v<float>) * arcHeight;
                SetPosition({startPosition.x + delta.x * t, startPosition.y + delta.y * t + lift, Position().z});
            })
            .SetEase(Ease::InOutSine)
            .OnComplete({this, [this] { OnAnimationComplete.Raise(*this); }});
}

void FloatingRewardAnimator::Describe(Fields& fields) {
    fields.Required("prefab", prefab);
    fields.Required("startPoint", startPoint);
    fields.Required("endPoint", endPoint);
    fields.Optional("arcHeight", arcHeight);
    fields.Optional("flyDuration", flyDuration);
    fields.Optional("delayBetweenItems", delayBetweenItems);
    fields.Optional("OnFloatingItemEndReach", OnFloatingItemEndReach);
}

void FloatingRewardAnimator::Awake() {
    pool = ObjectPool<Ref<FloatingItem>>({
        .create =
            [this] {
                const Ref<FloatingItem> item = Instantiate(prefab, transform())->GetComponent<FloatingItem>();
                if (!item) throw Error("a reward icon needs a FloatingItem");
                item->SetPosition(startPoint->Position());
                item->gameObject().SetActive(false);
                // Subscribed once, at creation, since the icon keeps this handler through each
                // reuse.
                item->OnAnimationComplete.Add(this, &FloatingRewardAnimator::ItemAnimationComplete);
                return item;
            },
        .onReturn =
            [this](Ref<FloatingItem>& item) {
                item->SetPosition(startPoint->Position());
                item->gameObject().SetActive(false);
            },
        .onDestroy = [](Ref<FloatingItem>& item) { Destroy(item->gameObject()); },
        .startCapacity = kPoolStart,
        .maxKept = kPoolKept,
    });
}

void FloatingRewardAnimator::AnimateReward(int amount) { StartRoutine(Fly(amount)); }

// Flights overlap: with the default times, three icons leave at 0, 0.1 and 0.2 seconds and the
// last lands at about 0.7. An amount of zero or less launches nothing.
Routine FloatingRewardAnimator::Fly(int amount) {
    for (int i = 1; i <= amount; ++i) {
        Log::Info("Animating item {} of {}", i, amount);
        const Ref<FloatingItem> item = pool.Take();
        // The pool has no take handler here, so the icon is still hidden from its creation or last
        // return.
        item->gameObject().SetActive(true);
        float arc = arcHeight * Random().Range(1 - kArcSpread, 1 + kArcSpread);
        if (Random().Value() < 0.5f) arc = -arc;
        item->Animate(startPoint->Position(), endPoint->Position(), arc, flyDuration);
        co_await Seconds(delayBetweenItems);
    }
}

void FloatingRewardAnimator::ItemAnimationComplete(FloatingItem& item) {
    // Returned before the event is raised, so listeners run with the icon already hidden and back
    // at the start.
    pool.Return(item);
    OnFloatingItemEndReach.Raise();
}

void WarningFade::Describe(Fields& fields) { fields.Required("alertImage", alertImage); }

void WarningFade::StartFadePulsation(float fadeEndValue, float fadeTime, int loops) {
    // Finishing the old pulse first matters because the new one starts from the image's present
    // alpha. Cut off halfway, a pulse would leave a half-faded value for the next to swing back
    // to. Two legs of 0.5 seconds take 1 second and end at the starting alpha; an odd count ends
    // at fadeEndValue.
    CompleteFadeTween();
    fadeTween = TweenAlpha(*alertImage, fadeEndValue, fadeTime).SetLoops(loops, LoopType::Yoyo);
}

}  // namespace dentwell
