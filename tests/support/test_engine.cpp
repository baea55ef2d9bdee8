/*
 * Boots an engine on a data folder, collects its log while it runs and turns leftover errors into
 * test failures at the end. Time passes only when a test steps it: the timed runs are converted to
 * frames, 60 to a second, and go through the same stepping method.
 */
#include "support/test_engine.h"

#include <cstdlib>

#include "platform/content/content_files.h"
#include "platform/core/text.h"
#include "platform/outside/event_journal.h"

namespace dentwell {

// The line and error lists are declared before the redirect, and the engine after it, so errors
// logged during boot are caught too.
TestEngine::TestEngine(EngineOptions engineOptions, const std::map<std::string, std::string>& dataFiles)
    : options(std::move(engineOptions)), redirect([this](Log::Level level, std::string_view line) {
          lines.emplace_back(line);
          if (level == Log::Level::Error) errors.emplace_back(line);
      }) {
    setenv("LC_ALL", "C", 1);  // the game would take its language from the machine
    if (options.dataFolder.empty()) options.dataFolder = folder.Path();
    options.extraContent.push_back(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "test_content");
    // Written before the engine starts, so that it can find them while booting.
    for (const auto& [name, bytes] : dataFiles) Files::WriteAtomically(options.dataFolder / name, bytes);
    engine.emplace(options);
}

TestEngine::~TestEngine() {
    // The engine goes first, so that errors from its shutdown are still collected and judged
    // below.
    engine.reset();
    for (const std::string& error : errors) {
        const bool expected = std::ranges::any_of(allowed, [&](const auto& text) { return Contains(error, text); });
        if (!expected) ADD_FAILURE() << "The game logged an error: " << error;
    }
}

// The old engine is destroyed before the new one is built; collected lines and errors carry over.
void TestEngine::Restart() { engine.emplace(options); }

Ref<GameObject> TestEngine::Spawn(std::string_view yaml) {
    Content::Provide("spawned", yaml);
    return Instantiate(Template::Load("spawned"));
}

void TestEngine::Frames(int count, float seconds) {
    for (; count > 0; --count) engine->Frame(seconds);
}

void TestEngine::Run(float seconds) { Frames(RoundToInt(seconds / kFrame)); }

bool TestEngine::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is tested before each frame and once after the last, so a timeout of 0 still
    // tests it once.
    for (int frames = RoundToInt(timeoutSeconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Frames();
    }
    return true;
}

// Leaves the list empty, so errors taken here no longer fail the test in the destructor.
std::vector<std::string> TestEngine::TakeErrors() { return std::exchange(errors, {}); }

void TestEngine::AllowErrors(std::string containing) { allowed.push_back(std::move(containing)); }

bool TestEngine::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return Contains(line, text); });
}

std::string TestEngine::Journal() const {
    FinishJournal();
    return Files::Read(DataFolder() / "events.jsonl").value_or("");
}

std::vector<Node> TestEngine::Events(std::string_view name) const {
    std::vector<Node> found;
    const std::string lines = Journal();
    for (const std::string_view line : Split(lines, '\n')) {
        const Node event = line.empty() ? Node() : Node::FromJson(line);
        if (event["event"] == Node(name)) found.push_back(event["parameters"]);
    }
    return found;
}

}  // namespace dentwell
