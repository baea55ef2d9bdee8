#pragma once

#include <string_view>

#include "platform/core/node.h"

namespace dentwell {

/// Computes what stands inside a `$(...)` once its names have been replaced by numbers and 'texts'.
/// A malformed expression fails at `where`.
Node Evaluate(std::string_view expression, const Node& where);

/// Null, false, 0, an empty text and an empty list count as no.
bool IsTruthy(const Node& value);

}  // namespace dentwell
