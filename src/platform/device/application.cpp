/*
 * Holds the run's application and screen settings in one `RunState` and tells the scene when pause
 * or focus changes. Setters store a value for others to read: quitting, for instance, is a flag
 * that stops nothing by itself. Links are checked by their prefix, handed to the desktop's opener
 * as a separate process, and then announced through an event.
 */
#include "platform/device/application.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/world.h"

namespace dentwell {
namespace {

struct State {
    bool quitting = false;
    bool paused = false;
    bool focused = true;
    int targetFrameRate = 60;
    glm::ivec2 screenSize{1, 1};
    Event<const std::string&> onUrlOpened;
};

void TellEveryObject(void (Component::*message)(bool), bool value) {
    for (const Ref<GameObject>& object : World::Get().ActiveObjects()) {
        if (object) object->Send(message, value);
    }
}

bool IsLink(std::string_view url) {
    return std::ranges::any_of(std::array{"https://", "http://", "mailto:", "market://"},
                               [&](const char* scheme) { return url.starts_with(scheme); });
}

// Both strings are taken by value because the argument list needs writable characters. No shell is
// involved, so the link arrives as one argument whatever characters it holds.
void Launch(std::string program, std::string argument) {
    char* arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // The error is the return value; `errno` is not consulted.
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        return Log::Warning("cannot start {}: {}", program, std::strerror(error));
    }
    // Waiting for the child keeps it from staying behind as a zombie, and a thread of its own
    // spares the caller the wait. It holds just a copy of the process id and touches no run state,
    // which belongs to the main thread.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace

namespace Application {

void Quit() { RunState<State>().quitting = true; }
bool IsQuitting() { return RunState<State>().quitting; }
bool IsPaused() { return RunState<State>().paused; }
int TargetFrameRate() { return RunState<State>().targetFrameRate; }
void SetTargetFrameRate(int rate) { RunState<State>().targetFrameRate = rate; }
Event<const std::string&>& OnUrlOpened() { return RunState<State>().onUrlOpened; }

void SetPaused(bool paused) {
    // The new value is stored before the message goes out, so a receiver that asks `IsPaused` gets
    // the new answer. Reporting the same value twice sends nothing.
    if (std::exchange(RunState<State>().paused, paused) != paused)
        TellEveryObject(&Component::OnApplicationPause, paused);
}

void SetFocused(bool focused) {
    if (std::exchange(RunState<State>().focused, focused) != focused) {
        TellEveryObject(&Component::OnApplicationFocus, focused);
    }
}

void OpenUrl(const std::string& url) {
    if (!IsLink(url)) return Log::Warning("'{}' is no link", url);
    if (!Device().opener.empty()) Launch(Device().opener, url);
    // Raised for every accepted link, even if no opener is set or it could not be started.
    OnUrlOpened().Raise(url);
}

}  // namespace Application

glm::ivec2 Screen::Size() { return RunState<State>().screenSize; }
// Each side is at least 1, so {0, 720} becomes {1, 720} and a ratio of the sides never divides by
// zero.
void Screen::SetSize(glm::ivec2 size) { RunState<State>().screenSize = glm::max(size, 1); }
Screen::Wishes& Screen::Settings() { return RunState<Wishes>(); }

}  // namespace dentwell
