#pragma once

#include <string_view>

#include "platform/core/node.h"

namespace dentwell {

/// Adds a line to events.jsonl in the data folder, where the local services keep what a server would be sent, on a
/// thread of its own so that the frame does not wait for the disk. When the file outgrows its cap the older half goes.
/// A failure is one warning a run, in a later frame.
void AppendToJournal(std::string_view service, std::string_view event, const Node& parameters);
/// Waits until the lines handed over are in the file, as a reader of it must.
void FinishJournal();

}  // namespace dentwell
