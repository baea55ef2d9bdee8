/*
 * Feeds input to the engine and steps frames so that it is handled. Pointer gestures hand over a
 * callback that runs one frame, while the keyboard functions step a fixed number themselves.
 */
#include "support/ui_driver.h"

#include "platform/input/input_feed.h"
#include "platform/ui/ui_probe.h"

namespace dentwell {
namespace {

// Holds the engine by reference, so the callback must not outlive it.
UiProbe::RunFrame FramesOf(TestEngine& engine) {
    return [&engine] { engine.Frames(); };
}

}  // namespace

void Tap(TestEngine& engine, std::string_view nameOrLabel, float timeoutSeconds) {
    UiProbe::Tap({std::string(nameOrLabel)}, timeoutSeconds, FramesOf(engine));
}

void TapAt(TestEngine& engine, Vec2 point) { UiProbe::TapAt(point, FramesOf(engine)); }

void Drag(TestEngine& engine, Vec2 from, Vec2 to, float seconds) { UiProbe::Drag(from, to, seconds, FramesOf(engine)); }

void PressKey(TestEngine& engine, KeyCode key) {
    // Both press and release are fed before the first frame runs.
    InputFeed::Key(key, true);
    InputFeed::Key(key, false);
    engine.Frames(2);
}

void Type(TestEngine& engine, std::string text) {
    InputFeed::Type(std::move(text));
    engine.Frames();
}

bool CanTap(std::string_view nameOrLabel) { return UiProbe::TapPoint({std::string(nameOrLabel)}).has_value(); }
bool ShowsText(std::string_view text) { return UiProbe::ShowsText(text); }

}  // namespace dentwell
