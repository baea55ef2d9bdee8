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
    /// The run's own: a helper for each processor beyond the first, up to `kMostHelpers`. Main thread only.
    static Workers& Shared();

    static constexpr int kMostHelpers = 3;

    explicit Workers(int helpers);
    ~Workers();
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    int Helpers() const { return helpers; }
    /// Ends the helpers that there are, and has so many from the next loop on.
    void SetHelpers(int count);

    /// Calls `work(i)` once for each `i` below `count`, in no set order and on any thread, this one among them, and
    /// returns once every call has returned. The first exception that a call throws is thrown again here.
    /// A loop that comes long after the last one runs on this thread alone: the helpers sleep by then, and on a busy
    /// machine a woken thread starts later than such a loop ends. So a game that steps once a frame keeps them asleep,
    /// and they share the loops that come back to back, as when it catches up or draws nothing.
    template <class Work>
    void ForEach(std::size_t count, Work&& work) {
        Run(
            count, [](void* context, std::size_t i) { (*static_cast<std::remove_reference_t<Work>*>(context))(i); },
            &work);
    }

private:
    struct Job;
    struct State;

    void Run(std::size_t count, void (*call)(void*, std::size_t), void* context);
    void Stop();

    int helpers = 0;
    std::chrono::steady_clock::time_point lastLoop;
    std::unique_ptr<State> state;  // once a loop has been shared out
};

}  // namespace dentwell
