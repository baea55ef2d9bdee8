// Steps that work the pointer, the keys and the gamepad, and that read the screen.
#include "platform/core/enum_names.h"
#include "platform/core/error.h"
#include "platform/device/application.h"
#include "platform/input/input_feed.h"
#include "platform/ui/ui_probe.h"
#include "player.h"

namespace dentwell::playtest {
namespace {

constexpr float kTapTimeout = 10;   // seconds
constexpr float kTextTimeout = 30;  // seconds
constexpr float kDragSeconds = 0.3f;

// The returned function holds the player by reference, so it must not outlive it. Each call runs
// one frame, which lets the probe keep the game going while it waits or drags.
UiProbe::RunFrame FramesOf(Player& player) {
    return [&player] { player.Frame(); };
}

/// Scripts count from the top left.
Vec2 PointAt(const Arguments& words, std::size_t index) {
    // On a screen 720 high, `10 20` becomes (10, 700). The height is read on each call, so the
    // same words name another point after a resize.
    return {words.Number(index), static_cast<float>(Screen::Height()) - words.Number(index + 1)};
}

Node Tap(Player& player, const Arguments& words) {
    using By = UiProbe::Target::By;
    // Two words or more are coordinates, and one word is a target. An unquoted target matches by
    // name alone, while a quoted one may match either way.
    if (words.Count() > 1) {
        UiProbe::TapAt(PointAt(words, 0), FramesOf(player));
    } else {
        UiProbe::Tap({words.Text(0), words.IsQuoted(0) ? By::Either : By::Name}, kTapTimeout, FramesOf(player));
    }
    return {};
}

Node Drag(Player& player, const Arguments& words) {
    UiProbe::Drag(PointAt(words, 0), PointAt(words, 2), words.Number(4, kDragSeconds), FramesOf(player));
    return {};
}

Node Key(Player& player, const Arguments& words) {
    std::string name = words.Text(0);
    // A key's name may hold spaces, so every word but the last belongs to it: `Left Arrow down`
    // joins words 0 and 1 and leaves `down` as the action.
    for (std::size_t i = 1; i + 1 < words.Count(); ++i) name += " " + words.Text(i);
    const std::optional<KeyCode> key = KeyNamed(name);
    if (!key) throw Error("there is no key named {}", name);
    const std::string& action = words.Text(words.Count() - 1);
    if (action != "down" && action != "up" && action != "press")
        throw Error("expected down, up or press after the key");
    // `down` skips the second pass and leaves the key held for later steps, `up` skips the first,
    // and `press` takes both. The frame after each event lets the game see the key down before it
    // is let go.
    for (const bool down : {true, false}) {
        if (action == (down ? "up" : "down")) continue;
        InputFeed::Key(*key, down);
        player.Frame();
    }
    return {};
}

/// A named axis of the game, or one of the pad's own (`LeftX`), which the keys' focus reads as well as the driving.
Node Axis(Player& player, const Arguments& words) {
    // A word that parses as `None` is no stick, so it goes on to the game's named axes like any
    // unknown word.
    const std::optional<PadAxis> stick = ParseEnum<PadAxis>(words.Text(0));
    if (stick && *stick != PadAxis::None) {
        InputFeed::Pad(*stick, words.Number(1));
    } else {
        InputFeed::Axis(words.Text(0), words.Number(1));
    }
    player.Frame();
    return {};
}

Node Type(Player& player, const Arguments& words) {
    InputFeed::Type(words.Text(0));
    player.Frame();
    return {};
}

Node Resize(Player& player, const Arguments& words) {
    // The conversion to whole numbers drops fractions, so a width of 0.9 becomes 0 and is refused
    // below.
    const glm::ivec2 size(words.Number(0), words.Number(1));
    if (size.x < 1 || size.y < 1) throw Error("a screen needs a width and a height");
    Screen::SetSize(size);
    player.Frame();
    return {};
}

Node UntilText(Player& player, const Arguments& words) {
    const std::string& text = words.Text(0);
    // The second word replaces the default wait of 30 seconds. Running out of time is an error, so
    // the step fails rather than answering false.
    if (!player.RunUntil([&] { return UiProbe::ShowsText(text); }, words.Number(1, kTextTimeout))) {
        throw Error("no visible label contains \"{}\"", text);
    }
    return {};
}

Node ReadUi() {
    std::vector<Node> entries;
    for (const UiProbe::Entry& entry : UiProbe::Visible()) {
        const Rect& rect = entry.rect;
        // Turned to count from the top left, as `PointAt` does: on a screen 720 high, a box from y
        // 600 to 650 is listed at 70 with height 50. A script can therefore tap inside a listed
        // box without converting anything.
        const Node box = Node::List({RoundToInt(rect.min.x), Screen::Height() - RoundToInt(rect.Max().y),
                                     RoundToInt(rect.size.x), RoundToInt(rect.size.y)});
        entries.push_back(Node::Map(
            {{"name", entry.object->Name()}, {"text", entry.text}, {"rect", box}, {"tappable", entry.tappable}}));
    }
    return Node::List(std::move(entries));
}

const Step kTap{"tap", &Tap};
const Step kDrag{"drag", &Drag};
const Step kKey{"key", &Key};
const Step kAxis{"axis", &Axis};
const Step kType{"type", &Type};
const Step kResize{"resize", &Resize};
const Step kUntilText{"until text", &UntilText};
const Printable kUi{"ui", &ReadUi};

}  // namespace
}  // namespace dentwell::playtest
