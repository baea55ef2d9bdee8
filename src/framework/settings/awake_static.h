#pragma once

#include "platform/core/error.h"

/// The guard with which the settings switch every start-up hook off.
namespace dentwell::Zelq::AwakeStatic {

class SkipAwakeStatic : public Error {
public:
    SkipAwakeStatic() : Error("by Zelq Settings.") {}
};

bool enabled();
/// The first statement of a start-up hook. Throws `SkipAwakeStatic`, which ends that hook, when they are off.
void Done();

}  // namespace dentwell::Zelq::AwakeStatic
