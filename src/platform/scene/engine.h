#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/maths.h"

namespace dentwell {

enum class Display {
    None,       // draws only when asked for a screenshot
    OffScreen,  // draws every frame, without a window
    Window,     // with real input devices and the sound card
};

struct EngineOptions {
    /// Empty boots no game: an empty scene, and no start-up hooks.
    std::string firstScene;
    std::filesystem::path dataFolder;
    /// Searched before the game's own content and what the build baked from it.
    std::vector<std::filesystem::path> extraContent;
    std::uint64_t seed = 1;
    Display display = Display::None;
    glm::ivec2 screenSize{1280, 720};
    /// A window opens at the size it last had, in place of `screenSize`.
    bool reopenWindowAsLeft = false;
    std::chrono::system_clock::time_point startDate = std::chrono::system_clock::now();
};

/// One run of the game, from boot to quit. Only one exists at a time; all the run's state ends with it.
class Engine {
public:
    /// Wakes the first scene. Throws when the game cannot start.
    explicit Engine(const EngineOptions& options);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// Runs one frame that stands for `seconds` of real time.
    void Frame(float seconds);
    /// Runs frames against the wall clock until the application quits.
    void RunUntilQuit();

    static const EngineOptions& Options();
    static int ObjectCount();
    /// Whether the last frame loaded a scene: its time went to the load, not to play.
    static bool LastFrameLoadedScene();
};

}  // namespace dentwell
