#include <sys/resource.h>

#include <numeric>

#include "platform/core/error.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

long PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

/// Performs the step that follows the label, and answers with a line about the frames that it ran.
Node Timed(Player& player, const Arguments& words) {
    Arguments step = words;
    const std::string label = step.Shift();
    player.frameSeconds.emplace();
    Perform(player, step);
    std::vector<double> seconds = *std::exchange(player.frameSeconds, std::nullopt);
    if (seconds.empty()) throw Error("the step ran no frame");

    std::ranges::sort(seconds);
    const double perSecond = static_cast<double>(seconds.size()) / std::reduce(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    return fmt::format("{:<34} {:7.1f} frames/s   median {:6.2f} ms   worst {:6.1f} ms ({:.1f}x)   peak {} MiB", label,
                       perSecond, median * 1000, seconds.back() * 1000, seconds.back() / median, PeakMegabytes());
}

const Step kTimed{"timed", &Timed};

}  // namespace
}  // namespace dentwell::playtest
