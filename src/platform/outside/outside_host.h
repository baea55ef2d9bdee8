#pragma once

#include "platform/scene/component.h"

namespace dentwell {

/// The component, kept across scenes, on which the outside services run their routines and hang their views.
Component& OutsideHost();

}  // namespace dentwell
