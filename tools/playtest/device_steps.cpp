// What a script changes outside the game: the device's answers, files in the data folder that the game reads as it
// starts, such as `remote-config.json` (then `relaunch`), the window put away for a while, and a disk that is full or
// a data folder that is read-only.
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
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
constexpr std::size_t kLineRoom = 240;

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

/// `disk full`: no file of the process grows past a few bytes, as on a disk with no room left. `disk locked`: the data
/// folder is read-only; permissions do not bind the superuser, so for one a folder also stands where the save's new
/// file must be made. `disk free` undoes both.
Node SetDisk(Player&, const Arguments& words) {
    constexpr rlim_t kAFewBytes = 64;
    static const rlimit kAsLaunched = [] {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        return limit;
    }();
    const std::string& state = words.Text(0);
    const std::filesystem::path& folder = Files::DataFolder();
    const std::filesystem::path inTheWay = folder / "playerInfo.dat.tmp";
    std::error_code ignored;
    if (state == "full") {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit full{std::min(kAsLaunched.rlim_max, kAFewBytes), kAsLaunched.rlim_max};
        if (setrlimit(RLIMIT_FSIZE, &full) != 0) throw Error("the disk cannot be filled");
    } else if (state == "locked") {
        std::filesystem::permissions(folder, std::filesystem::perms(0555));
        if (geteuid() == 0) std::filesystem::create_directory(inTheWay);
    } else if (state == "free") {
        setrlimit(RLIMIT_FSIZE, &kAsLaunched);
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
        if (std::filesystem::is_directory(inTheWay, ignored)) std::filesystem::remove(inTheWay, ignored);
    } else {
        throw Error("disk takes full, locked or free, not {}", state);
    }
    return {};
}

/// The game's latest log lines, for `expect log contains "..."`. A ring of slots made at the start, each with room
/// for a common line, so that keeping them adds nothing to the heap that `growth` counts as the game's own.
struct LogLines {
    std::mutex mutex;
    std::array<std::string, kKeptLines> lines = [] {
        std::array<std::string, kKeptLines> slots;
        for (std::string& slot : slots) slot.reserve(kLineRoom);
        return slots;
    }();
    std::size_t written = 0;
    Log::Listener listener{[this](Log::Level, std::string_view line) {
        const std::scoped_lock lock(mutex);
        lines[written++ % kKeptLines].assign(line);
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
    std::vector<Node> lines;
    for (std::size_t line = kept.written - std::min(kept.written, kKeptLines); line < kept.written; ++line)
        lines.emplace_back(kept.lines[line % kKeptLines]);
    return Node::List(std::move(lines));
}

const Step kSetDevice{"set device", &SetDevice};
const Step kSetFile{"set file", &SetFile};
const Step kMinimise{"minimise", &Minimise};
const Step kDisk{"disk", &SetDisk};
const Printable kLog{"log", &ReadLog};

}  // namespace
}  // namespace dentwell::playtest
