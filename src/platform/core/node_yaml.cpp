/*
 * Reads YAML into `Node` trees in which each value knows its file and line. yaml-cpp parses the
 * whole text first, then `Convert` walks the result depth first, with all places sharing one file
 * name. Library errors leave as a `ContentError` in the same file:line form that `Fail` uses.
 */
#include <yaml-cpp/yaml.h>

#include <algorithm>

#include "platform/core/error.h"
#include "platform/core/node.h"

namespace dentwell {
namespace {

constexpr int kDeepestNesting = 200;  // also ends an alias that contains itself

Node Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int depth) {
    const Node::Place place{file, yaml.Mark().line + 1};
    if (depth > kDeepestNesting) Node().At(place).Fail("nested too deeply");
    // yaml-cpp tags an unquoted scalar "?", so 12 becomes an integer while a quoted "12" stays a
    // text.
    if (yaml.IsScalar()) return (yaml.Tag() == "?" ? Node::Guess(yaml.Scalar()) : Node(yaml.Scalar())).At(place);
    if (yaml.IsSequence()) {
        std::vector<Node> items;
        for (const YAML::Node& item : yaml) items.push_back(Convert(item, file, depth + 1));
        return Node::List(std::move(items)).At(place);
    }
    if (!yaml.IsMap()) return Node().At(place);

    std::vector<Node::Entry> entries;
    for (const auto& entry : yaml) {
        const Node key = Convert(entry.first, file, depth + 1);
        // Keys are compared by spelling, so 1 and "1" clash. A list, map or null as key throws in
        // `AsString`.
        if (std::ranges::find(entries, key.AsString(), &Node::Entry::first) != entries.end()) {
            key.Fail(fmt::format("'{}' is given twice", key.AsString()));
        }
        const Node value = Convert(entry.second, file, depth + 1);
        // A null value takes its key's place, so errors about it point at the key's line.
        entries.emplace_back(key.AsString(), value.IsNull() ? value.At(key.Where()) : value);
    }
    return Node::Map(std::move(entries)).At(place);
}

}  // namespace

Node Node::FromYaml(std::string_view text, std::string_view fileName) {
    try {
        return Convert(YAML::Load(std::string(text)), std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        throw ContentError("{}:{}: {}", fileName, error.mark.line + 1, error.msg);
    }
}

}  // namespace dentwell
