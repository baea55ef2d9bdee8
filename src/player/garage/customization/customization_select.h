#pragma once

#include "platform/core/event.h"
#include "save/saved_enums.h"

namespace dentwell {

/// The player has picked the item of that type with that index.
using CustomizationSelectHandler = Event<CustomizationType, int>;

}  // namespace dentwell
