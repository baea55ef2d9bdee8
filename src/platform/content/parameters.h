#pragma once

#include <vector>

#include "platform/core/node.h"

// The `$name` and `$(...)` notation of docs/content.md.
namespace dentwell::Parameters {

/// Fills in the names that the map `values` has, and leaves the others for later.
Node Substitute(const Node& tree, const Node& values);
/// A document without its `params`, which are filled in from `given` and from their defaults.
Node Expand(const Node& document, const Node& given = {});
/// A list of maps as one map, in which later entries win; anything else as it is.
Node Merged(const Node& maps);
bool HasRequired(const Node& document);
/// Throws when the text still has a parameter in it.
void CheckFilledIn(const Node& text);
/// The maps of a list after splicing in inner lists, repeating by `each` and leaving out by `if` and `unless`.
std::vector<Node> Unroll(const Node& list);

}  // namespace dentwell::Parameters
