#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/render/gpu/shaders.h"
#include "platform/render/quality.h"

namespace dentwell {

/// Compiles the programs that the levels use at the quality level in use, on a thread and in a graphics context of
/// its own, while the player is in a scene that content/shaders/ahead.txt names (the menu). With each it draws a speck
/// into a tiny picture of the formats and with the state and textures that a level draws with, since a software
/// rasteriser compiles a program anew for each of those. The driver keeps what it compiles on disk, so on a first
/// launch a level's load then finds its programs there, and the menu is not held up meanwhile.
class ProgramsAhead {
public:
    /// It starts once the player has been in such a scene for `settle`: one who goes on at once, with the programs
    /// most likely on disk already, is not made to wait for a second context.
    explicit ProgramsAhead(std::chrono::milliseconds settle = std::chrono::milliseconds(800)) : settle(settle) {}
    ProgramsAhead(const ProgramsAhead&) = delete;
    ProgramsAhead& operator=(const ProgramsAhead&) = delete;
    /// Waits for the program being compiled, if any.
    ~ProgramsAhead();

    /// Before each picture. In a scene of the list the thread works through the programs of the quality level in
    /// use, starting on another level's as soon as that is picked; elsewhere it stops after the program it is on.
    void Follow(std::string_view scene);
    /// Whether the thread has compiled every program of the list for the quality level in use; for tests.
    bool IsDone();
    /// The programs that did not compile, or could not be for want of a context.
    int Failures();

private:
    struct Wanted {
        int level = -1;  // none: stop after the program in hand
        QualityLevel quality;
    };

    void ReadList();
    void Work();
    /// Whether the thread is still to compile that quality level's programs, between two specks of one.
    bool IsWanted(int level);
    /// Under the lock.
    bool HasWork() const;

    bool listRead = false;
    std::vector<std::string> scenes;                        // where it works
    std::map<int, std::vector<ShaderVariant>> programs;     // by quality level
    std::map<std::string, std::string, std::less<>> files;  // the shaders' text, read on the main thread
    std::chrono::milliseconds settle;
    std::optional<std::chrono::steady_clock::time_point> arrived;  // in a scene of the list
    int followedLevel = -1;  // what the thread was last told: a quality level, or none

    std::mutex mutex;
    std::condition_variable wake;
    // Guarded by `mutex`:
    Wanted wanted;
    std::map<int, std::size_t> compiled;  // how many of a quality level's programs are done
    bool busy = false;                    // with a program
    int failures = 0;
    bool stopping = false;
    std::thread worker;  // last, so that it starts on the members above
};

}  // namespace dentwell
