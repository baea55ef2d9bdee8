#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/game_object.h"

/// Reads and works the screen as a player would, for the playtest tool and the tests. Positions are pixels from the
/// bottom left, and `frame` runs one frame of the game.
namespace dentwell::UiProbe {

using RunFrame = std::function<void()>;

struct Entry {
    Ref<GameObject> object;
    std::string text;  // of a control, that of its labels
    Rect rect;
    bool tappable = false;
};

/// Every visible label and control, back to front.
std::vector<Entry> Visible();
bool ShowsText(std::string_view text);

struct Target {
    enum class By { Name, Label, Either };

    /// A name may be the end of a path, and may be that of an object round the control.
    std::string wanted;
    By by = By::Either;
};

/// Where a tap would reach the control now.
std::optional<Vec2> TapPoint(const Target& target);
/// Waits for the control to stand still and take input, and scrolls to it. Throws, saying why, when the time runs out.
void Tap(const Target& target, float timeoutSeconds, const RunFrame& frame);
void TapAt(Vec2 point, const RunFrame& frame);
void Drag(Vec2 from, Vec2 to, float seconds, const RunFrame& frame);

}  // namespace dentwell::UiProbe
