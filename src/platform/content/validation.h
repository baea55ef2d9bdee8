#pragma once

#include <string>
#include <vector>

namespace dentwell::Content {

/// Loads every scene, resource and template without waking any, and gives a line for each fault.
/// A template that cannot stand alone passes when another file uses it.
std::vector<std::string> FindFaults();

}  // namespace dentwell::Content
