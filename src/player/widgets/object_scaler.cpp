#include "platform/prelude.h"
#include "platform/tween/tween.h"
#include "platform/ui/scroll_rect.h"

namespace dentwell {
namespace {

/// Pops its objects in one after another, each time it is enabled.
class ObjectScaler : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("scrollRect", scrollRect);
        fields.Optional("_objects", objects);
        fields.Optional("_delay", delay);
    }

private:
    static constexpr float kPopSeconds = 0.3f;

    void OnEnable() override { StartRoutine(PopIn()); }

    Routine PopIn() {
        for (const Ref<Transform>& object : objects) object->SetLocalScale({});
        // The list starts at its beginning once its items have their places, which they take in the first frame.
        if (scrollRect) {
            scrollRect->SetHorizontalNormalizedPosition(0);
            co_await NextFrame();
            if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(0);
        }
        for (const Ref<Transform>& object : objects) {
            TweenScale(*object, 1, kPopSeconds);
            co_await Seconds(delay);
        }
    }

    Ref<ScrollRect> scrollRect;
    std::vector<Ref<Transform>> objects;
    float delay = 0.1f;  // seconds
};

const Registered<ObjectScaler> kTypes;

}  // namespace
}  // namespace dentwell
