#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prelude.h"
#include "platform/scene/engine.h"
#include "platform/storage/files.h"

namespace dentwell {

/// A run of the engine on a data folder of its own. An error in the log fails the test unless it is taken or allowed.
class TestEngine {
public:
    static constexpr float kFrame = 1.0f / 60;

    /// By default an empty scene and no game: pass `{.firstScene = "InitScene"}` to boot the real one.
    /// `dataFiles` are written to the data folder first, by name.
    explicit TestEngine(EngineOptions options = {}, const std::map<std::string, std::string>& dataFiles = {});
    ~TestEngine();

    /// Quits and boots again on the same data folder.
    void Restart();
    const std::filesystem::path& DataFolder() const { return options.dataFolder; }

    /// Makes an object from YAML, written as a template file would be.
    static Ref<GameObject> Spawn(std::string_view yaml);
    /// The component on the object of that name, active or not. Throws when there is none.
    template <class T>
    static Ref<T> Find(std::string_view objectName) {
        return *FindObject(objectName, Inactive::Include)->GetComponent<T>();
    }

    void Frames(int count = 1, float seconds = kFrame);
    /// Runs so many seconds of real time.
    void Run(float seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds = 30);

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    void AllowErrors(std::string containing);
    /// Whether a line of any level had this text in it.
    bool Logged(std::string_view text) const;
    /// The parameters of each analytics event of that name in the local journal so far, oldest first.
    std::vector<Node> Events(std::string_view name) const;
    /// The local journal's lines so far, once its thread has written them.
    std::string Journal() const;

private:
    Files::TemporaryFolder folder;
    EngineOptions options;
    std::vector<std::string> lines;
    std::vector<std::string> errors;
    std::vector<std::string> allowed;
    Log::Redirect redirect;
    std::optional<Engine> engine;
};

}  // namespace dentwell
