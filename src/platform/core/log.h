#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>
#include <utility>

namespace dentwell::Log {

enum class Level { Info, Warning, Error };

/// Any thread may write. Lines go to standard error unless a `Redirect` is alive.
void Write(Level level, std::string_view line);
void WriteToConsole(Level level, std::string_view line);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

using Sink = std::function<void(Level, std::string_view)>;

/// Sends every line to a sink of the caller's for as long as it lives.
class Redirect {
public:
    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink previous;
};

}  // namespace dentwell::Log
