/*
 * Runs a panel of stars that may lead to the store's review. Start numbers the stars, and a tap
 * raises the star's number to StarClick, which lights the row and compares the rating with
 * minStarsToRate. A high rating starts the Review routine at once; a low one enables the button,
 * which then just closes the panel. The subscriptions are made in OnEnable and dropped in
 * OnDisable.
 */
#include "services/rating/rate_me_controller.h"

#include "platform/animation/animator.h"
#include "platform/outside/store_review.h"
#include "platform/prelude.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace dentwell {

// One star, which knows its place and its two sprites. It reports taps and leaves it to the
// controller to decide which stars are lit.
class RateMeStar : public Component, public IPointerClickHandler {
public:
    Event<int> OnClick;

    void Describe(Fields& fields) override {
        fields.Optional("starImage", starImage);
        fields.Required("pressedStarImage", pressedStarImage);
        fields.Required("unPressedStarImage", unPressedStarImage);
    }

    void Init(int place) { index = place; }
    void OnPointerClick(const PointerEventData&) override { OnClick.Raise(index); }

    void SetActive(bool lit) {
        // The data may leave starImage out; the Image on the star's own object is then looked up
        // at the first call and kept.
        if (!starImage) starImage = GetComponent<Image>();
        starImage->SetSprite(lit ? pressedStarImage : unPressedStarImage);
    }

private:
    Ref<Image> starImage;
    Asset<Sprite> pressedStarImage;
    Asset<Sprite> unPressedStarImage;
    int index = 0;
};

/// The stars' idle animation, which plays from the start.
class RateMeStarAnimatorController : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("anim", anim);
        fields.Operation("StartPlay", this, &RateMeStarAnimatorController::StartPlay);
    }

    bool IsPlaying() const { return isPlaying; }
    void StartPlay() { SetPlaying(true); }
    void StopPlay() { SetPlaying(false); }

private:
    void SetPlaying(bool playing) {
        // The opposite trigger is cleared first, because a trigger stays set until a transition
        // uses it up, and a leftover one could reverse the new state later.
        anim->ResetTrigger(playing ? "Stop" : "Play");
        anim->SetTrigger(playing ? "Play" : "Stop");
        isPlaying = playing;
    }

    Ref<Animator> anim;
    // Begins as true so that the first tap sends Stop even when StartPlay was never called.
    bool isPlaying = true;
};

const Registered<RateMeController, RateMeStar, RateMeStarAnimatorController> kTypes;

void RateMeController::Describe(Fields& fields) {
    fields.Optional("minStarsToRate", minStarsToRate);
    fields.Required("starsAnimatorController", starsAnimatorController);
    fields.Required("rateMeButton", rateMeButton);
    fields.Required("closeButton", closeButton);
    fields.Required("rateMePanel", rateMePanel);
    fields.Required("glareAnimation", glareAnimation);
    fields.Required("rateMeStars", rateMeStars);
}

void RateMeController::OnEnable() {
    for (const Ref<RateMeStar>& star : rateMeStars) star->OnClick.Add(this, &RateMeController::StarClick);
    rateMeButton->SetInteractable(false);
    rateMeButton->onClick.Add(this, &RateMeController::RateButtonClick);
    closeButton->onClick.Add(this, &RateMeController::CloseRateMePanel);
}

void RateMeController::OnDisable() {
    for (const Ref<RateMeStar>& star : rateMeStars) star->OnClick.RemoveAll(this);
    for (const Ref<Button>& button : {rateMeButton, closeButton}) button->onClick.RemoveAll(this);
}

void RateMeController::Start() {
    // Places count from 0 in the order of the list, so the list has to run from the lowest rating
    // to the highest.
    for (int index = 0; const Ref<RateMeStar>& star : rateMeStars) star->Init(index++);
    LightStars(0);
}

void RateMeController::ShowRateMePanel() { rateMePanel->SetActive(true); }

void RateMeController::CloseRateMePanel() { rateMePanel->SetActive(false); }

void RateMeController::LightStars(int count) {
    // The count drops by one per star: with five stars and a count of 3 the tests see 3, 2, 1, 0
    // and -1, which lights the first three.
    for (const Ref<RateMeStar>& star : rateMeStars) star->SetActive(count-- > 0);
}

void RateMeController::StarClick(int index) {
    // A positive tap is final. After a lower one the flag stays false, and the player may still
    // choose again.
    if (isStarsFixed) return;
    if (starsAnimatorController->IsPlaying()) starsAnimatorController->StopPlay();
    index = std::clamp(index, 0, static_cast<int>(rateMeStars.size()) - 1);
    LightStars(index + 1);
    // The index counts from 0, hence the + 1: with the default minimum of 4, index 3 gives 4 and
    // is positive, while index 2 gives 3 and is not.
    isStarsFixed = isPositive = index + 1 >= minStarsToRate;
    Log::Info("{} stars clicked. Positive: {}", index, isPositive ? "True" : "False");
    if (isPositive) {
        StartRoutine(Review());
    } else {
        rateMeButton->SetInteractable(true);
        glareAnimation->SetActive(true);
    }
}

void RateMeController::RateButtonClick() {
    if (isPositive) {
        StartRoutine(Review());
    } else {
        CloseRateMePanel();
    }
}

// Asks for a review ticket, then launches the review with it, polling isDone at both steps. The
// ticket is read only after the request's error has been ruled out. An error at either step ends
// the routine without raising OnReviewShown.
Routine RateMeController::Review() {
    CloseRateMePanel();
    const auto request = StoreReview::Get().RequestReviewFlow();
    co_await Until([&request] { return request->isDone; });
    if (request->error != ReviewErrorCode::NoError) {
        Log::Info("[RateMe] RequestReviewFlow error: {}", EnumName(request->error));
        co_return;
    }
    const auto launch = StoreReview::Get().LaunchReviewFlow(*request->ticket);
    co_await Until([&launch] { return launch->isDone; });
    if (launch->error != ReviewErrorCode::NoError) {
        Log::Info("[RateMe] LaunchReviewFlow error: {}", EnumName(launch->error));
        co_return;
    }
    OnReviewShown.Raise();
}

}  // namespace dentwell
