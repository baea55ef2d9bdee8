#pragma once

#include <string_view>
#include <vector>

#include "platform/core/node.h"

namespace dentwell::Zelq::CSVReader {

/// A map for each line after the first, from the column's name to a number or a text. A line whose first field is
/// empty is skipped, and a quoted value cannot span lines.
std::vector<Node> Read(std::string_view data);

}  // namespace dentwell::Zelq::CSVReader
