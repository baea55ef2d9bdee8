/*
 * Turns the program's arguments into engine options and runs the program under one set of exit
 * statuses. The constructor registers the common options, callers add their own flags and
 * arguments, and `Run` then parses them all before it calls the program. Values are written
 * through references during parsing, so the options and every added variable must still exist when
 * `Run` is called.
 */
#include "platform/device/command_line.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/core/error.h"
#include "platform/core/log.h"
#include "platform/core/text.h"

namespace dentwell {
namespace {

constexpr int kUsageStatus = 2;

glm::ivec2 ParseSize(std::string_view text) {
    constexpr std::int64_t kSmallest = 64, kLargest = 16384;
    const auto sides = Split(text, 'x');
    // A side that is no number becomes 0, which falls below the smallest size and so meets the
    // same error as one out of range.
    const std::int64_t width = ParseInt(sides.front()).value_or(0), height = ParseInt(sides.back()).value_or(0);
    // The count matters as well: "1280" alone is both front and back and would pass as a square,
    // and "1280x720x2" would lose its middle.
    if (sides.size() != 2 || std::min(width, height) < kSmallest || std::max(width, height) > kLargest) {
        throw CLI::ValidationError("--size", "expected a size such as 1280x720");
    }
    return {width, height};
}

}  // namespace

struct CommandLine::Parser : CLI::App {
    using App::App;
};

CommandLine::CommandLine(const std::string& description, EngineOptions& options)
    : parser(std::make_unique<Parser>(description)) {
    const auto add = [this](const char* name, const char* kind, const char* help,
                            const std::function<void(const std::string&)>& take) {
        return parser->add_option_function(name, take, help)->type_name(kind);
    };
    add("--data-dir", "DIR", "Where the save and the settings live",
        [&](const auto& dir) { options.dataFolder = dir; });
    add("--size", "WxH", "The screen's size in pixels", [&](const auto& size) {
        // Parsed first, so a bad size throws before either option is changed.
        options.screenSize = ParseSize(size);
        options.reopenWindowAsLeft = false;
    });
    add("--scene", "NAME", "Boot into this scene", [&](const auto& scene) { options.firstScene = scene; });
    add("--content", "DIR", "Look for content here first",
        [&](const auto& dir) { options.extraContent.emplace_back(dir); });
    add("--seed", "N", "The seed of all randomness", [&](const auto& text) {
        const auto seed = ParseInt(text);
        if (!seed) throw CLI::ValidationError("--seed", "expected a whole number");
        options.seed = *seed;
    });
}

// Defined here, where `Parser` is a complete type, as deleting it through the `unique_ptr`
// requires.
CommandLine::~CommandLine() = default;

void CommandLine::AddFlag(const std::string& name, bool& value, const std::string& help) {
    // The callback runs only when the flag is given, so otherwise `value` keeps what the caller
    // put in it.
    parser->add_flag_callback(
        name, [&value] { value = true; }, help);
}

void CommandLine::AddRequiredArgument(const std::string& name, std::string& value, const std::string& help) {
    parser->add_option(name, value, help)->required();
}

int CommandLine::Run(int argc, char** argv, const std::function<int()>& program) {
    try {
        parser->parse(argc, argv);
        return program();
    } catch (const CLI::Success& help) {
        return parser->exit(help);
    } catch (const CLI::ParseError& error) {
        Log::Error("{} (see --help)", error.what());
        return kUsageStatus;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        return 1;
    }
}

}  // namespace dentwell
