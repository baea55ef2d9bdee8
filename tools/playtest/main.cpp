/*
 * Runs a script against the game and prints an answer in JSON for each line that holds a step.
 * `main` reads the command line, then `Play` builds one player for the whole script and passes
 * each line to `Answer`, which turns exceptions into failed answers, so that a bad step does not
 * end the process by itself. Meanwhile the error watch listens to the log. The exit code joins
 * both: 0 needs every step to succeed and, without `--allow-errors`, no error in the log beyond
 * the allowed ones.
 */
#include <fstream>
#include <iostream>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"
#include "platform/device/command_line.h"
#include "platform/storage/files.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

/// Passes the game's log on and counts the errors that the script has not allowed.
class ErrorWatch {
public:
    void Allow(std::string text) { allowed.push_back(std::move(text)); }
    bool SawError() const { return sawError; }

private:
    void Take(Log::Level level, std::string_view line) {
        Log::WriteToConsole(level, line);
        if (level != Log::Level::Error) return;
        // Once set, the flag stays set, so an `allow` covers only errors logged after it. With
        // nothing allowed, `none_of` is true and any error counts.
        sawError |= std::ranges::none_of(allowed, [&](const std::string& text) { return Contains(line, text); });
    }

    std::vector<std::string> allowed;
    bool sawError = false;
    // Declared last, so it starts after the members that `Take` uses and ends before they are
    // destroyed.
    Log::Redirect redirect{[this](Log::Level level, std::string_view line) { Take(level, line); }};
};

/// Null for a line that holds no step.
Node Answer(Player& player, ErrorWatch& errors, const std::string& line, int lineNumber) {
    try {
        const Arguments words(line);
        if (words.Count() == 0) return {};
        Node answer = Node::Map({{"ok", true}});
        if (words.Text(0) == "allow") {
            errors.Allow(words.Text(1));
            return answer;
        }
        const Node value = Perform(player, words);
        // A null value is left out of the answer, except for `print`, where null is itself the
        // result.
        return value || words.Text(0) == "print" ? answer.With("value", value) : answer;
    } catch (const std::exception& error) {
        return Node::Map({{"ok", false}, {"error", error.what()}, {"line", lineNumber}});
    }
}

/// True when every step succeeded.
bool Play(const EngineOptions& options, std::istream& script, bool stopAtFailure, ErrorWatch& errors) {
    Player player(options);
    bool succeeded = true;
    int lineNumber = 0;
    // The failure is tested before the next line is read. Only a script from a file stops there;
    // standard input carries on.
    for (std::string line; (succeeded || !stopAtFailure) && std::getline(script, line);) {
        // Empty lines are counted too, so the number in an error matches the script.
        const Node answer = Answer(player, errors, line, ++lineNumber);
        if (!answer) continue;
        // `endl` flushes, so a program that feeds standard input can read each answer before it
        // sends the next step.
        std::cout << answer.ToJson() << std::endl;
        succeeded &= answer["ok"].AsBool();
    }
    return succeeded;
}

}  // namespace
}  // namespace dentwell::playtest

int main(int argc, char** argv) {
    using namespace dentwell;
    const Files::TemporaryFolder dataFolder;
    EngineOptions options{.firstScene = "InitScene", .dataFolder = dataFolder.Path()};
    bool draw = false, allowErrors = false;
    std::string scriptName;
    CommandLine commandLine("Plays Dentwell from a script: see docs/playtest.md.", options);
    commandLine.AddFlag("--draw", draw, "Draw every frame");
    commandLine.AddFlag("--allow-errors", allowErrors, "Errors in the log do not fail the run");
    commandLine.AddRequiredArgument("SCRIPT", scriptName, "A file, or - for standard input");
    return commandLine.Run(argc, argv, [&] {
        if (draw) options.display = Display::OffScreen;
        const bool fromFile = scriptName != "-";
        std::ifstream file(scriptName);
        if (fromFile && !file) throw Error("cannot read {}", scriptName);
        // Built before the player inside `Play`, so it also hears what is logged while the player
        // is torn down.
        playtest::ErrorWatch errors;
        const bool succeeded = playtest::Play(options, fromFile ? file : std::cin, fromFile, errors);
        return succeeded && (allowErrors || !errors.SawError()) ? 0 : 1;
    });
}
