#pragma once

#include "platform/core/log.h"

namespace dentwell::Log {

/// Hears every line, on the thread that wrote it, for as long as it lives. The lines still go where they would.
class Listener {
public:
    explicit Listener(Sink sink);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    Sink hear;
};

}  // namespace dentwell::Log
