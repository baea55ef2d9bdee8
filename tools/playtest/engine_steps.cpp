/*
 * Gives scripts their general steps: waiting, reading and checking values, restarting and
 * spawning. The checks share one path: ValueAt turns a dotted path into a value, Holds compares it
 * with the wanted text, and ExpectWithin repeats that until it is true or the time runs out. The
 * constants at the end tie each step or value name to its function.
 */
#include <unistd.h>

#include "platform/content/fields.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/device/application.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/files.h"
#include "platform/storage/preferences.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

// A steady clock ignores changes to the system time, so `wall_seconds` never goes back.
const auto kLaunch = std::chrono::steady_clock::now();

/// Follows "save.cars.0.name" or "car.position[1]"; "length" counts a list. What is absent gives null.
Node ValueAt(const std::string& path) {
    // Brackets become dots, so `car.position[1]` is read as car, position, 1. The first piece goes
    // to Print, and the rest are followed downwards from its result.
    const std::string dotted = ReplaceAll(ReplaceAll(path, "[", "."), "]", "");
    const auto pieces = Split(dotted, '.');
    Node value = Print(pieces.front());
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
        // In a list, x, y and z stand for 0, 1 and 2, so `position.y` equals `position[1]`.
        // Another word that is no number, `length` apart, ends as an index past the end and gives
        // null.
        const std::size_t axis = piece.size() == 1 ? std::string_view("xyz").find(piece) : piece.npos;
        const auto index = static_cast<std::size_t>(ParseInt(piece).value_or(axis));
        if (!value.IsList()) {
            value = Node(value[piece]);
        } else if (piece == "length") {
            value = value.Items().size();
        } else {
            value = index < value.Items().size() ? value.Items()[index] : Node();
        }
    }
    return value;
}

bool Holds(const Node& value, std::string_view comparison, const std::string& wanted) {
    const std::string text = value.IsScalar() ? value.AsString() : value.ToJson();
    // Set only when the value is a number and the wanted text parses as one. The number 5 then
    // equals 5.0, while the text 5 does not; without it the four ordering comparisons are false.
    const auto number = value.IsNumber() ? ParseNumber(wanted) : std::nullopt;
    if (comparison == "contains") return Contains(text, wanted);
    if (comparison == "lacks") return !Contains(text, wanted);
    if (comparison == "==") return number ? value.AsDouble() == *number : text == wanted;
    if (comparison == "!=") return !Holds(value, "==", wanted);
    if (comparison == "<") return number && value.AsDouble() < *number;
    if (comparison == "<=") return number && value.AsDouble() <= *number;
    if (comparison == ">") return number && value.AsDouble() > *number;
    if (comparison == ">=") return number && value.AsDouble() >= *number;
    throw Error("unknown comparison '{}'", comparison);
}

Node ExpectWithin(Player& player, const Arguments& words, float seconds) {
    // The value is looked up afresh at each test, and once more for the error message.
    const auto holds = [&] { return Holds(ValueAt(words.Text(0)), words.Text(1), words.Text(2)); };
    if (player.RunUntil(holds, seconds)) return {};
    throw Error("{} is {}, expected {} {}", words.Text(0), ValueAt(words.Text(0)).ToJson(), words.Text(1),
                words.Text(2));
}

Node Expect(Player& player, const Arguments& words) { return ExpectWithin(player, words, 0); }

// Waits up to the seconds in the fourth word, or 30 when it is left out.
Node UntilValue(Player& player, const Arguments& words) { return ExpectWithin(player, words, words.Number(3, 30)); }

Node PrintValue(Player&, const Arguments& words) { return ValueAt(words.Text(0)); }

Node WaitSeconds(Player& player, const Arguments& words) {
    player.Run(words.Number(0));
    return {};
}

Node Relaunch(Player& player, const Arguments&) {
    player.RestartAsLeft();
    return {};
}

Node Spawn(Player&, const Arguments& words) {
    const Node object = Node::FromYaml(words.Text(0), "spawn");
    Template source;
    ReadField(object, source);
    Instantiate(source);
    return {};
}

double ResidentMegabytes() {
    // The second field counts resident pages: 25600 pages of 4096 bytes make 100 MB. If the file
    // cannot be read, `0 0` still has a second field, and the result is 0.
    const std::string pages = Files::Read("/proc/self/statm").value_or("0 0");
    return ParseNumber(Split(pages, ' ').at(1)).value_or(0) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

Node Stats() {
    return Node::Map(
        {{"frames", Time::FrameCount()},
         {"wall_seconds", std::chrono::duration<double>(std::chrono::steady_clock::now() - kLaunch).count()},
         {"time_scale", Time::Scale()},
         {"objects", Engine::ObjectCount()},
         {"rss_mb", ResidentMegabytes()}});
}

Node Scenes() { return Node::List({SceneManager::ScenesInBuild().begin(), SceneManager::ScenesInBuild().end()}); }

const Step kWait{"wait", &WaitSeconds};
const Step kPrint{"print", &PrintValue};
const Step kExpect{"expect", &Expect};
const Step kUntilValue{"until value", &UntilValue};
const Step kRelaunch{"relaunch", &Relaunch};
const Step kSpawn{"spawn", &Spawn};
const Printable kScene{"scene", [] { return Node(SceneManager::ActiveScene().Name()); }};
const Printable kScenes{"scenes", &Scenes};
const Printable kPreferences{"prefs", &Preferences::All};
const Printable kStats{"stats", &Stats};

}  // namespace
}  // namespace dentwell::playtest
