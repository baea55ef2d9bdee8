/*
 * Plays the store's review flow as two operations that the caller polls. Each call returns its
 * operation at once, while a routine on the outside host shares it and completes it on a later
 * frame. The ticket from a successful request is what the launch needs, and the `fail` setting can
 * make either step end in its error.
 */
#include "platform/device/device.h"
#include "platform/outside/covering_view.h"
#include "platform/outside/outside_host.h"
#include "platform/outside/store_review.h"

namespace dentwell {

namespace {

struct LocalReviewSettings {
    enum class Step { None, Request, Launch };

    Step fail = Step::None;

    void Describe(Fields& fields) { fields.Optional("fail", fail); }
};

const DeviceSection<LocalReviewSettings> kSection{"review"};

Routine Request(std::shared_ptr<ReviewOperation> operation) {
    co_await NextFrame();
    if (RunState<LocalReviewSettings>().fail == LocalReviewSettings::Step::Request || !Device().reachable) {
        operation->error = ReviewErrorCode::ErrorRequestingFlow;
    } else {
        operation->ticket = std::make_shared<ReviewTicket>();
    }
    // Set last, so that the error or the ticket is in place when the caller sees the operation
    // done.
    operation->isDone = true;
}

Routine Launch(std::shared_ptr<ReviewOperation> operation, bool ticketIsSpent) {
    co_await NextFrame();
    if (RunState<LocalReviewSettings>().fail == LocalReviewSettings::Step::Launch || ticketIsSpent) {
        operation->error = ReviewErrorCode::ErrorLaunchingFlow;
    } else {
        const Ref<CoveringView> dialog = CoveringView::Open(Template::Load("outside/store_review"));
        // The operation stays unfinished for as long as the dialog exists.
        co_await Until([&dialog] { return !dialog; });
    }
    operation->isDone = true;
}

class LocalStoreReview final : public StoreReview {
public:
    std::shared_ptr<const ReviewOperation> RequestReviewFlow() override {
        const auto operation = std::make_shared<ReviewOperation>();
        OutsideHost().StartRoutine(Request(operation));
        return operation;
    }

    std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewTicket& ticket) override {
        const auto operation = std::make_shared<ReviewOperation>();
        // The ticket is spent at the call, before the routine runs. A first launch passes on
        // false; a second with the same ticket passes on true and ends in ErrorLaunchingFlow. A
        // launch that the settings make fail spends it as well.
        OutsideHost().StartRoutine(Launch(operation, std::exchange(ticket.used, true)));
        return operation;
    }
};

}  // namespace

StoreReview& StoreReview::Get() { return RunState<LocalStoreReview>(); }

}  // namespace dentwell
