#pragma once

#include <string_view>

#include "platform/core/node.h"

namespace dentwell {

/// Adds a line to events.jsonl in the data folder, where the local services keep what a server would be sent.
/// When the file outgrows its cap the older half goes. A failure is one warning a run.
void AppendToJournal(std::string_view service, std::string_view event, const Node& parameters);

}  // namespace dentwell
