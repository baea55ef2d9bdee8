#pragma once

#include "platform/content/content_files.h"
#include "support/test_engine.h"

namespace dentwell {

/// The game's own project.yaml, for a fixture that swaps its scenes. Call it before the fixture's engine starts.
inline Node GamesProject() {
    const TestEngine reader;
    return Content::Document("project");
}

}  // namespace dentwell
