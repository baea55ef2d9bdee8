#include <sys/resource.h>

#include <ctime>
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

/// Processor time of the calling thread alone: what the rasteriser's own threads do is not in it.
double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// Performs the step that follows the label, and answers with a line about the frames that it ran.
Node Timed(Player& player, const Arguments& words) {
    Arguments step = words;
    const std::string label = step.Shift();
    player.frameSeconds.emplace();
    player.loadSeconds = 0;
    const std::clock_t start = std::clock();
    const double mainStart = ThreadSeconds();
    Perform(player, step);
    // A step that ends on a load also times the level's first picture, which finishes it.
    if (Engine::LastFrameLoadedScene()) player.Frame();
    const double processorSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    const double mainSeconds = ThreadSeconds() - mainStart;
    std::vector<double> seconds = *std::exchange(player.frameSeconds, std::nullopt);
    if (seconds.empty()) throw Error("the step ran no frame");

    std::ranges::sort(seconds);
    const auto frames = static_cast<double>(seconds.size());
    const double median = seconds[seconds.size() / 2];
    const std::string loads = player.loadSeconds > 0 ? fmt::format("  loads {:.2f} s", player.loadSeconds) : "";
    return fmt::format(
        "{:<34} {:6.1f} frames/s  median {:5.1f} ms  worst {:5.1f} ms ({:.1f}x)  all cores {:5.1f} ms  main {:4.1f} ms "
        " peak {} MiB{}",
        label, frames / std::reduce(seconds.begin(), seconds.end()), median * 1000, seconds.back() * 1000,
        seconds.back() / median, processorSeconds / frames * 1000, mainSeconds / frames * 1000, PeakMegabytes(), loads);
}

const Step kTimed{"timed", &Timed};

}  // namespace
}  // namespace dentwell::playtest
