#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/node.h"
#include "platform/scene/engine.h"

namespace dentwell::playtest {

/// The words of one line of a script, after the step's name. A missing or malformed word throws.
class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::size_t Count() const { return words.size(); }
    const std::string& Text(std::size_t index) const;
    bool IsQuoted(std::size_t index) const;
    float Number(std::size_t index) const;
    float Number(std::size_t index, float fallback) const { return index < Count() ? Number(index) : fallback; }
    /// Removes the first word and gives it.
    std::string Shift();

private:
    struct Word {
        std::string text;
        bool quoted = false;
    };
    std::vector<Word> words;
};

/// The game under test, as the steps see it.
class Player {
public:
    static constexpr float kFrame = 1.0f / 60;

    explicit Player(EngineOptions engineOptions);

    /// Throws when the game has quit.
    void Frame();
    void Run(float seconds);
    /// False when the time ran out first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float timeoutSeconds);
    /// Quits and launches again on the same data folder.
    void Restart();
    /// The same, with the screen at the size it has now, as the game's window opens again at the size it was left.
    void RestartAsLeft();

    /// While it holds a list, every frame adds the seconds that the machine took over it.
    std::optional<std::vector<double>> frameSeconds;
    /// With it, the seconds of the frames that loaded a scene and of the first picture after each.
    double loadSeconds = 0;

private:
    bool lastFrameLoaded = false;
    bool lastFrameTimed = false;
    EngineOptions options;
    std::optional<Engine> engine;
};

/// Adds a step to the script language: `const Step kWait{"wait", &Wait};`. A name may be two words ("until scene").
/// The function throws to fail; what it returns, unless null, is the answer's "value".
struct Step {
    Step(std::string_view name, Node (*perform)(Player&, const Arguments&));
};

/// Adds something to `print` and `expect`. Maps given under one name are merged, as for "stats".
struct Printable {
    Printable(std::string_view name, Node (*read)());
};

/// Performs one line of a script.
Node Perform(Player& player, Arguments line);
Node Print(std::string_view name);

}  // namespace dentwell::playtest
