#include "platform/core/log.h"

#include <cstdio>
#include <mutex>

namespace dentwell::Log {
namespace {

struct Output {
    std::recursive_mutex mutex;
    Sink sink;
};

Output& TheOutput() {
    static Output output;
    return output;
}

}  // namespace

void Write(Level level, std::string_view line) {
    const std::scoped_lock lock(TheOutput().mutex);
    if (TheOutput().sink) {
        TheOutput().sink(level, line);
    } else {
        WriteToConsole(level, line);
    }
}

void WriteToConsole(Level level, std::string_view line) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

Redirect::Redirect(Sink sink) {
    const std::scoped_lock lock(TheOutput().mutex);
    previous = std::exchange(TheOutput().sink, std::move(sink));
}

Redirect::~Redirect() {
    const std::scoped_lock lock(TheOutput().mutex);
    TheOutput().sink = std::move(previous);
}

}  // namespace dentwell::Log
