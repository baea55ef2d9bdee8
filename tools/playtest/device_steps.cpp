// What a script changes outside the game: the device's answers, files in the data folder that the game reads as it
// starts, such as `remote-config.json` (then `relaunch`), and the window put away for a while.
#include <deque>
#include <mutex>

#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/core/log_listener.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "platform/storage/files.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

constexpr std::size_t kKeptLines = 400;

Node SetDevice(Player&, const Arguments& words) {
    ReadField(Node::FromYaml(words.Text(0), "set device"), Device(), {.lenient = true});
    return {};
}

Node SetFile(Player&, const Arguments& words) {
    const std::filesystem::path name = words.Text(0);
    if (name.has_parent_path() || name.is_absolute())
        throw Error("set file takes a bare file name, not {}", words.Text(0));
    // A script cannot quote JSON's quotation marks, so a JSON file is written in YAML.
    const bool json = name.extension() == ".json";
    Files::WriteAtomically(Files::DataFolder() / name,
                           json ? Node::FromYaml(words.Text(1), "set file").ToJson() : words.Text(1));
    return {};
}

/// As a player who turns to another window for S seconds: the game goes to the background, and its frames go on.
Node Minimise(Player& player, const Arguments& words) {
    Application::SetFocused(false);
    Application::SetPaused(true);
    player.Run(words.Number(0));
    Application::SetPaused(false);
    Application::SetFocused(true);
    return {};
}

/// The game's latest log lines, for `expect log contains "..."`.
struct LogLines {
    std::mutex mutex;
    std::deque<std::string> lines;
    Log::Listener listener{[this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines.emplace_back(line);
        if (lines.size() > kKeptLines) lines.pop_front();
    }};
};

LogLines& Kept() {
    static LogLines kept;
    return kept;
}

const bool kListening = (Kept(), true);

Node ReadLog() {
    LogLines& kept = Kept();
    const std::scoped_lock lock(kept.mutex);
    return Node::List({kept.lines.begin(), kept.lines.end()});
}

const Step kSetDevice{"set device", &SetDevice};
const Step kSetFile{"set file", &SetFile};
const Step kMinimise{"minimise", &Minimise};
const Printable kLog{"log", &ReadLog};

}  // namespace
}  // namespace dentwell::playtest
