#pragma once

// What nearly every component needs.
#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/clock.h"
#include "platform/core/error.h"
#include "platform/core/event.h"
#include "platform/core/log.h"
#include "platform/core/maths.h"
#include "platform/core/random.h"
#include "platform/core/run_state.h"
#include "platform/scene/game_object.h"
#include "platform/scene/instantiate.h"
