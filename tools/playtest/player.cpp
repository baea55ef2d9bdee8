/*
 * Executes script lines against a running game. Step and Printable objects fill two tables;
 * Perform finds a step by its first one or two words and calls it with the words that remain,
 * while Print merges the answers of the readers under one name. Player owns the engine, and Run
 * and RunUntil both advance it through Frame, so the quit check and the timing apply to them
 * alike.
 */
#include "player.h"

#include <chrono>
#include <map>

#include "platform/core/error.h"
#include "platform/core/text.h"
#include "platform/device/application.h"

namespace dentwell::playtest {
namespace {

// The table is built on the first call, so Step objects at namespace scope in other files can
// register whatever order the files are initialised in.
std::map<std::string, Node (*)(Player&, const Arguments&), std::less<>>& Steps() {
    static std::map<std::string, Node (*)(Player&, const Arguments&), std::less<>> steps;
    return steps;
}

std::map<std::string, std::vector<Node (*)()>, std::less<>>& Printables() {
    static std::map<std::string, std::vector<Node (*)()>, std::less<>> printables;
    return printables;
}

}  // namespace

Arguments::Arguments(std::string_view line) {
    while (!(line = Trim(line)).empty() && line.front() != '#') {
        const bool quoted = line.front() == '"';
        // An unquoted word ends at a blank or at the end of the line, so only an unclosed
        // quotation mark gives npos. `tap "Play Now" # go` yields tap and Play Now, the second
        // marked as quoted.
        const std::size_t end = quoted ? line.find('"', 1) : std::min(line.find_first_of(" \t"), line.size());
        if (end == line.npos) throw Error("a quotation mark is missing");
        words.push_back({std::string(quoted ? line.substr(1, end - 1) : line.substr(0, end)), quoted});
        line.remove_prefix(quoted ? end + 1 : end);
    }
}

const std::string& Arguments::Text(std::size_t index) const {
    if (index >= words.size()) throw Error("the step needs more arguments");
    return words[index].text;
}

bool Arguments::IsQuoted(std::size_t index) const { return index < words.size() && words[index].quoted; }

float Arguments::Number(std::size_t index) const {
    const auto number = ParseNumber(Text(index));
    if (!number) throw Error("'{}' is no number", Text(index));
    return static_cast<float>(*number);
}

std::string Arguments::Shift() {
    // Copied before the erase, which would invalidate the reference that Text gives.
    std::string first = Text(0);
    words.erase(words.begin());
    return first;
}

Player::Player(EngineOptions engineOptions) : options(std::move(engineOptions)), engine(options) {}

void Player::Frame() {
    if (!engine || Application::IsQuitting()) throw Error("the game has quit");
    const auto start = std::chrono::steady_clock::now();
    engine->Frame(kFrame);
    const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
    // The picture after a load belongs to it only where that load was timed too: a step begun as the menu has just
    // loaded would count the menu's first picture as its own level's.
    const bool afterLoad = std::exchange(lastFrameLoaded, Engine::LastFrameLoadedScene()) && lastFrameTimed;
    lastFrameTimed = frameSeconds.has_value();
    if (!frameSeconds) return;
    frameSeconds->push_back(taken.count());
    // By now lastFrameLoaded describes this frame and afterLoad the one before: a load of 0.8 s
    // and a next frame of 0.1 s add 0.9 s, and both stay in frameSeconds too.
    if (afterLoad || lastFrameLoaded) loadSeconds += taken.count();
}

void Player::Run(float seconds) {
    for (int frames = RoundToInt(seconds / kFrame); frames > 0; --frames) Frame();
}

bool Player::RunUntil(const std::function<bool()>& condition, float timeoutSeconds) {
    // The condition is tested before the first frame and after the last: 0.1 s allows 6 frames and
    // 7 tests, and a timeout of 0 still tests once.
    for (int frames = RoundToInt(timeoutSeconds / kFrame); !condition(); --frames) {
        if (frames <= 0) return false;
        Frame();
    }
    return true;
}

// emplace destroys the old engine before it builds the new one, so the two never run side by side.
void Player::Restart() { engine.emplace(options); }

void Player::RestartAsLeft() {
    // Read while the old engine still runs, and kept in options, so later restarts use this size
    // too.
    options.screenSize = Screen::Size();
    Restart();
}

// emplace keeps the first function given under a name; a second one is ignored.
Step::Step(std::string_view name, Node (*perform)(Player&, const Arguments&)) { Steps().emplace(name, perform); }

Printable::Printable(std::string_view name, Node (*read)()) { Printables()[std::string(name)].push_back(read); }

Node Perform(Player& player, Arguments line) {
    std::string name = line.Shift();
    // A two-word name wins over its first word alone: `set pref volume 3` performs "set pref" with
    // volume and 3. A quoted second word is always an argument.
    if (line.Count() > 0 && !line.IsQuoted(0) && Steps().contains(name + " " + line.Text(0)))
        name += " " + line.Shift();
    const auto step = Steps().find(name);
    if (step == Steps().end()) throw Error("unknown step '{}'", name);
    return step->second(player, line);
}

Node Print(std::string_view name) {
    const auto readers = Printables().find(name);
    if (readers == Printables().end()) throw Error("there is no '{}' to print", name);
    // A reader that finds nothing of its kind in the scene answers null or throws; the print fails only when every
    // reader does.
    std::optional<Node> value;
    std::optional<Error> failure;
    for (const auto read : readers->second) {
        try {
            const Node more = read();
            if (more.IsNull()) continue;
            if (!value) {
                value = more;
                continue;
            }
            for (const auto& [key, item] : more.Entries()) value = value->With(key, item);
        } catch (const Error& error) {
            if (!failure) failure = error;
        }
    }
    if (value) return *value;
    if (failure) throw *failure;
    throw Error("this scene has no {}", name);
}

}  // namespace dentwell::playtest
