#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <type_traits>

namespace dentwell {

/// A few threads that help the main thread through a loop whose iterations touch nothing in common. They start on
/// first use, sleep between loops, and end with the run.
class Workers {
public:
    /// How the loops that a pool is given follow one another.
    enum class Pace {
        /// Short loops, as a simulation's steps: helpers are woken only for one that comes soon after the last.
        Steps,
        /// Loops far apart whose calls take long, as a load's: the helpers are started for each and end with it, and
        /// the caller sleeps while the last calls finish on other threads.
        FarApart,
    };

    /// The run's own: a helper for each processor beyond the first, up to `kMostHelpers`. Main thread only.
    static Workers& Shared();
    /// The run's own for the loops of a load, which build things whole, each on one thread: a helper for each
    /// processor beyond the first. Main thread only.
    static Workers& ForLoads();

    static constexpr int kMostHelpers = 3;

    explicit Workers(int helpers, Pace pace = Pace::Steps);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int Helpers() const { return helpers; }
    /// Ends the helpers that there are, and has so many from the next loop on.
    void SetHelpers(int count);

    /// Calls `work(i)` once for each `i` below `count`, in no set order and on any thread, this one among them, and
    /// returns once every call has returned. The first exception that a call throws is thrown again here.
    /// At the pace of steps, a loop that comes long after the last one runs on this thread alone: the helpers sleep by
    /// then, and on a busy machine a woken thread starts later than such a loop ends. So a game that steps once a frame
    /// keeps them asleep, and they share the loops that come back to back, as when it catches up or draws nothing.
    /// A loop started from within a call of another runs on its thread alone.
    template <class Work>
    void ForEach(std::size_t count, Work&& work) {
        Run(count, Call<Work>, Address(work), nullptr, nullptr);
    }
    /// The same, while this thread, after each of its own calls and until the others have returned, calls
    /// `meanwhile()`, which may wait a little for something to do: for a loop whose results this thread alone can take
    /// in, as it sends them to the GPU.
    template <class Work, class Meanwhile>
    void ForEach(std::size_t count, Work&& work, Meanwhile&& meanwhile) {
        Run(
            count, Call<Work>, Address(work),
            [](void* context) { (*static_cast<std::remove_reference_t<Meanwhile>*>(context))(); }, Address(meanwhile));
    }

private:
    struct Job;
    struct State;

    static void* Address(const auto& function) { return const_cast<void*>(static_cast<const void*>(&function)); }
    template <class Work>
    static void Call(void* context, std::size_t i) {
        (*static_cast<std::remove_reference_t<Work>*>(context))(i);
    }
    void Run(std::size_t count, void (*call)(void*, std::size_t), void* context, void (*meanwhile)(void*),
             void* meanwhileContext);
    void Stop();

    int helpers = 0;
    Pace pace = Pace::Steps;
    std::chrono::steady_clock::time_point lastLoop;
    std::unique_ptr<State> state;  // once a loop has been shared out
};

}  // namespace dentwell
