#pragma once

#include <memory>

namespace dentwell {

enum class ReviewErrorCode { NoError, ErrorRequestingFlow, ErrorLaunchingFlow };

/// The store's permission to show its review dialog once.
struct ReviewTicket {
    bool used = false;
};

/// A step of the review flow. Ask it each frame.
struct ReviewOperation {
    bool isDone = false;
    ReviewErrorCode error = ReviewErrorCode::NoError;
    std::shared_ptr<ReviewTicket> ticket;  // of a request that has succeeded
};

/// The store's own review dialog. It never tells whether or how the player rated.
class StoreReview {
public:
    static StoreReview& Get();
    virtual ~StoreReview() = default;

    virtual std::shared_ptr<const ReviewOperation> RequestReviewFlow() = 0;
    virtual std::shared_ptr<const ReviewOperation> LaunchReviewFlow(ReviewTicket& ticket) = 0;
};

}  // namespace dentwell
