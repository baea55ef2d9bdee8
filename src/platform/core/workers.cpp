#include "platform/core/workers.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/run_state.h"

namespace dentwell {
namespace {

using Clock = std::chrono::steady_clock;

/// How long a helper stays awake after a loop, for the next, giving way to any other thread that waits meanwhile. A
/// simulation's steps come this close when it catches up or runs with nothing drawn, and a thread woken from sleep can
/// take longer than the loop to start on a busy machine.
constexpr auto kStayAwake = std::chrono::microseconds(500);

inline void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

/// Whether this thread is in a call of a loop, where another loop cannot be shared out without waiting on itself.
thread_local bool inLoop = false;

}  // namespace

/// One loop. Every thread that holds it keeps it alive, so a helper that comes late finds it used up and harmless.
struct Workers::Job {
    std::size_t count = 0;
    void (*call)(void*, std::size_t) = nullptr;
    void* context = nullptr;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::mutex failureLock;
    std::exception_ptr failure;

    void Work(void (*meanwhile)(void*) = nullptr, void* meanwhileContext = nullptr) {
        inLoop = true;
        for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < count;) {
            Guard([&] { call(context, i); });
            if (done.fetch_add(1, std::memory_order_release) + 1 == count) done.notify_all();
            if (meanwhile) Guard([&] { meanwhile(meanwhileContext); });
        }
        inLoop = false;
    }

    /// Keeps the first exception for the caller, so that no thread leaves the loop before the others.
    void Guard(const auto& step) {
        try {
            step();
        } catch (...) {
            const std::scoped_lock held(failureLock);
            if (!failure) failure = std::current_exception();
        }
    }

    /// The calls left are already under way on other threads: at the pace of steps they take a few microseconds
    /// each, and far apart they may take many milliseconds, which this thread sleeps through.
    void AwaitAll(Pace pace, void (*meanwhile)(void*), void* meanwhileContext) {
        for (std::size_t seen; (seen = done.load(std::memory_order_acquire)) < count;) {
            if (meanwhile) {
                Guard([&] { meanwhile(meanwhileContext); });
            } else if (pace == Pace::FarApart) {
                done.wait(seen, std::memory_order_acquire);
            } else {
                Pause();
            }
        }
    }
};

struct Workers::State {
    std::atomic<std::uint32_t> generation{0};
    std::atomic<int> sleepers{0};
    std::atomic<bool> stopping{false};
    std::mutex lock;  // over `job`
    std::shared_ptr<Job> job;
    std::vector<std::jthread> threads;

    void Help() {
        std::uint32_t seen = 0;
        while (!stopping.load(std::memory_order_acquire)) {
            const Clock::time_point until = Clock::now() + kStayAwake;
            for (int spins = 0; generation.load(std::memory_order_acquire) == seen; ++spins) {
                Pause();
                if (spins % 64 != 63) continue;
                if (Clock::now() < until) {
                    std::this_thread::yield();
                    continue;
                }
                sleepers.fetch_add(1);
                generation.wait(seen);
                sleepers.fetch_sub(1);
            }
            seen = generation.load(std::memory_order_acquire);
            std::shared_ptr<Job> taken;
            {
                const std::scoped_lock held(lock);
                taken = job;
            }
            if (taken) taken->Work();
        }
    }

    void Publish(std::shared_ptr<Job> next) {
        {
            const std::scoped_lock held(lock);
            job = std::move(next);
        }
        // Both in one order for all threads: a helper either sees the new loop or is counted among the sleepers.
        generation.fetch_add(1);
        if (sleepers.load() > 0) generation.notify_all();
    }

    /// So that a helper that comes late takes nothing.
    void Withdraw() {
        const std::scoped_lock held(lock);
        job.reset();
    }
};

Workers& Workers::Shared() {
    struct Owned {
        Workers workers{std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0, kMostHelpers)};
    };
    return RunState<Owned>().workers;
}

Workers& Workers::ForLoads() {
    struct Owned {
        Workers workers{std::max(static_cast<int>(std::thread::hardware_concurrency()) - 1, 0), Pace::FarApart};
    };
    return RunState<Owned>().workers;
}

Workers::Workers(int helperCount, Pace loopPace) : helpers(std::max(helperCount, 0)), pace(loopPace) {}

Workers::~Workers() { Stop(); }

void Workers::SetHelpers(int count) {
    Stop();
    helpers = std::max(count, 0);
}

void Workers::Stop() {
    if (!state) return;
    state->stopping.store(true, std::memory_order_release);
    state->generation.fetch_add(1);
    state->generation.notify_all();
    state->threads.clear();  // joins
    state.reset();
}

void Workers::Run(std::size_t count, void (*call)(void*, std::size_t), void* context, void (*meanwhile)(void*),
                  void* meanwhileContext) {
    if (count == 0) return;
    const bool soon = pace == Pace::FarApart || Clock::now() - lastLoop < kStayAwake;
    const bool alone = helpers == 0 || count == 1 || !soon || inLoop;
    if (alone) {
        for (std::size_t i = 0; i < count; ++i) {
            call(context, i);
            if (meanwhile) meanwhile(meanwhileContext);
        }
        if (!inLoop) lastLoop = Clock::now();
        return;
    }
    if (!state) {
        state = std::make_unique<State>();
        for (int i = 0; i < helpers; ++i) state->threads.emplace_back([shared = state.get()] { shared->Help(); });
    }
    const auto job = std::make_shared<Job>();
    job->count = count;
    job->call = call;
    job->context = context;
    state->Publish(job);
    // On a busy machine the helpers may wait a while for a processor, so this thread never waits idle.
    job->Work(meanwhile, meanwhileContext);
    job->AwaitAll(pace, meanwhile, meanwhileContext);
    state->Withdraw();
    lastLoop = Clock::now();
    // Each thread keeps some of the memory it has freed for its next use, where it counts as taken: loops far apart
    // would leave a level's worth of it with helpers that sleep until the next load, so they end with the loop.
    if (pace == Pace::FarApart) Stop();
    if (job->failure) std::rethrow_exception(job->failure);
}

}  // namespace dentwell
