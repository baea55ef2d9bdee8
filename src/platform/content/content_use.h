#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/core/node.h"

namespace dentwell {

/// What loading has pulled in or been pointed at, noted only while all the content is being checked.
struct ContentUse {
    bool noting = false;
    std::set<std::string> documents;
    std::vector<Node> templates;
};

}  // namespace dentwell
