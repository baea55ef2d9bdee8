/*
 * Sends one event as the run passes each of a list of real-time marks. The first instance keeps
 * itself across scene changes and walks the list in a coroutine, while a later copy removes
 * itself.
 */
#include "platform/prelude.h"
#include "services/analytics/analytics_sender.h"

namespace dentwell {

namespace {

/// Reports how long a sitting has lasted, at a few milestones of real time.
class InGameTimeAnalytics : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("_timeIntervals", _timeIntervals); }

private:
    void Awake() override {
        Ref<InGameTimeAnalytics>& _instance = InstanceOf<InGameTimeAnalytics>();
        if (_instance) return Destroy(gameObject());
        _instance = this;
        DontDestroyOnLoad(gameObject());
    }

    void Start() override { StartRoutine(ReportMilestones()); }

    Routine ReportMilestones() {
        int passed = 0;
        for (const int milestone : _timeIntervals) {
            // The marks count from the start, so just the gap since the previous one is waited:
            // 60, 180 and 300 give waits of 60, 120 and 120 seconds.
            co_await RealSeconds(static_cast<float>(milestone - passed));
            passed = milestone;
            const Ref<AnalyticsSender> sender = AnalyticsSender::instance();
            if (!sender) co_return;
            sender->SendGlobal(fmt::format("InGameTimeInSeconds_{0}", milestone));
        }
    }

    std::vector<int> _timeIntervals{60, 180, 300, 600, 900, 1800};  // seconds from the start
};

const Registered<InGameTimeAnalytics> kTypes;

}  // namespace
}  // namespace dentwell
