/*
 * Passes each line to the listeners and then to one sink, or to the console when no sink is set.
 * One lock guards both the writing and the changes to sink and listeners.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/core/log_listener.h"

namespace dentwell::Log {
namespace {

struct Output {
    // Recursive, so that a sink or listener may itself write a line on the same thread without
    // deadlock.
    std::recursive_mutex mutex;
    Sink sink;
    std::vector<const Sink*> listeners;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(TheOutput().mutex);
    for (const Sink* listener : TheOutput().listeners) (*listener)(level, line);
    if (TheOutput().sink) {
        TheOutput().sink(level, line);
    } else {
        WriteToConsole(level, line);
    }
}

void WriteToConsole(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    previous = std::exchange(TheOutput().sink, std::move(sink));
}

// Puts back the sink found at construction, so nested redirects must end in reverse order.
Redirect::~Redirect() {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink = std::move(previous);
}

Listener::Listener(Sink sink) : hear(std::move(sink)) {
    const std::scoped_lock lock(TheOutput().mutex);
    // The list holds the address of this object's own member, which the destructor takes out
    // again.
    TheOutput().listeners.push_back(&hear);
}

Listener::~Listener() {
    const std::scoped_lock lock(TheOutput().mutex);
    std::erase(TheOutput().listeners, &hear);
}

}  // namespace dentwell::Log
