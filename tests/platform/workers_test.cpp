/*
 * Runs loops on a pool of helper threads and checks what a caller of ForEach may rely on: each
 * index is handled once, ForEach returns after the last call has ended, and an exception comes
 * back to the caller. Counters are atomic and the sets of thread ids are locked, because the loop
 * bodies run on several threads at once. Short sleeps make calls last long enough for helpers to
 * join in.
 */
#include <atomic>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/core/workers.h"
#include "support/test_engine.h"

namespace dentwell {
namespace {

std::ptrdiff_t ThreadCount() {
    // Linux lists one entry in this folder for each thread of the process, the calling one
    // included.
    return std::distance(std::filesystem::directory_iterator("/proc/self/task"), std::filesystem::directory_iterator());
}

TEST(Workers, EachIterationRunsOnceWhateverTheCountAndTheHelpers) {
    for (const int helpers : {0, 1, 3}) {
        Workers workers(helpers);
        // A count of 0 must return without a call, and with 0 helpers the caller does the whole
        // loop alone.
        for (const std::size_t count : {0, 1, 2, 7, 500}) {
            std::vector<std::atomic<int>> calls(count);
            workers.ForEach(count, [&](std::size_t i) { ++calls[i]; });
            for (std::size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i], 1) << helpers << " " << count << " " << i;
        }
    }
}

TEST(Workers, TheHelpersShareALoopAndAThrowReachesTheCallerAfterAllTheRest) {
    Workers workers(3);
    std::atomic<int> done = 0;
    std::mutex lock;
    std::set<std::thread::id> threads;
    workers.ForEach(1, [](std::size_t) {});  // a loop long after the last stays on this thread, one soon after not
    EXPECT_THROW(workers.ForEach(400,
                                 [&](std::size_t i) {
                                     {
                                         const std::scoped_lock held(lock);
                                         threads.insert(std::this_thread::get_id());
                                     }
                                     std::this_thread::sleep_for(std::chrono::microseconds(50));
                                     if (i == 3) throw std::runtime_error("three");
                                     ++done;
                                 }),
                 std::runtime_error);
    // Index 3 throws before it is counted, so 400 - 1 = 399 shows that the failure did not cut the
    // loop short.
    EXPECT_EQ(done, 399);
    EXPECT_GT(threads.size(), 1u);
    // The pool still works after a pause, once the helpers have gone to sleep, and when they are woken again.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::atomic<int> again = 0;
    for (int loop = 0; loop < 3; ++loop) workers.ForEach(50, [&](std::size_t) { ++again; });
    EXPECT_EQ(again, 150);
    workers.SetHelpers(0);
    const std::thread::id caller = std::this_thread::get_id();
    // Without helpers the caller is the one thread left to run the calls.
    workers.ForEach(3, [&](std::size_t) { EXPECT_EQ(std::this_thread::get_id(), caller); });
}

TEST(Workers, FarApartEveryLoopIsSharedAndALoopWithinACallStaysOnItsThread) {
    Workers workers(3, Workers::Pace::FarApart);
    // Counted once the pool exists, so that the check after each loop compares like with like.
    const std::ptrdiff_t threadsBefore = ThreadCount();
    for (int loop = 0; loop < 2; ++loop) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));  // long enough for the helpers to fall asleep
        std::mutex lock;
        std::set<std::thread::id> threads;
        std::atomic<int> inner = 0;
        std::atomic<bool> innerStayed = true;
        workers.ForEach(8, [&](std::size_t) {
            const std::thread::id self = std::this_thread::get_id();
            {
                const std::scoped_lock held(lock);
                threads.insert(self);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(3));  // calls that last, which the caller waits out
            // A loop started inside a call of the same pool has to finish on that call's thread.
            // Eight outer calls of four make the 32 counted below.
            workers.ForEach(4, [&](std::size_t) {
                ++inner;
                // An atomic flag that is just ever cleared, so outer calls on different threads
                // can report without a lock.
                if (std::this_thread::get_id() != self) innerStayed = false;
            });
        });
        EXPECT_GT(threads.size(), 1u) << loop;
        EXPECT_EQ(inner, 32) << loop;
        EXPECT_TRUE(innerStayed) << loop;
        EXPECT_EQ(ThreadCount(), threadsBefore) << loop;  // the helpers, and the memory they hold, end with the loop
    }
}

}  // namespace
}  // namespace dentwell
