#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <utility>

namespace dentwell {

/// What the engine and the game throw. The engine catches it at the edge of the running callback.
class Error : public std::runtime_error {
public:
    template <class... Args>
    explicit Error(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A fault in an authored file; the message begins with "file:line:".
class ContentError : public Error {
public:
    using Error::Error;
};

/// The game cannot run at all. It passes every callback's edge and ends the program with one line.
class FatalError : public Error {
public:
    using Error::Error;
};

}  // namespace dentwell
