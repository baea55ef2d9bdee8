/*
 * Lets a script read and change the save, and set preferences. ToNode and Assign walk the same
 * schema in opposite directions, recursing through records, lists and optionals down to single
 * fields, so a member added to the schema needs no code here.
 */
#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/storage/preferences.h"
#include "player.h"
#include "save/file/save_schema.h"
#include "save/save_manager.h"

namespace dentwell::playtest {
namespace {

template <class T>
Node ToNode(const T& value) {
    if constexpr (saved::Record<T>) {
        std::vector<Node::Entry> members;
        saved::Schema<T>::Members(
            value, [&](const char* name, const auto& member) { members.emplace_back(name, ToNode(member)); });
        return Node::Map(std::move(members));
    } else if constexpr (saved::List<T>) {
        std::vector<Node> items;
        items.reserve(value.size());
        for (const auto& item : value) items.push_back(ToNode(item));
        return Node::List(std::move(items));
    } else if constexpr (requires { value.has_value(); }) {
        // An empty optional is written as null, so its key still appears in the record.
        return value ? ToNode(*value) : Node();
    } else {
        return WriteField(value);
    }
}

/// Records take the members that are named; lists are replaced.
template <class T>
void Assign(const Node& node, T& value) {
    if constexpr (saved::Record<T>) {
        // Starts as the whole input and loses each member the schema knows; what is left over is
        // misspelt or foreign. The check follows the assignments, so known members have already
        // changed in memory when it throws, but SetSave then does not reach Save.
        Node unknown = node;
        saved::Schema<T>::Members(value, [&](const char* name, auto& member) {
            if (node.Has(name)) Assign(node[name], member);
            unknown = unknown.Without(name);
        });
        if (!unknown.Entries().empty()) throw Error("the save has no member '{}'", unknown.Entries().front().first);
    } else if constexpr (saved::List<T>) {
        // Sets the length to the input's, yet elements that remain are assigned in place: a record
        // at index 0 keeps the members that the input does not name.
        value.resize(node.Items().size());
        for (std::size_t i = 0; i < value.size(); ++i) Assign(node.Items()[i], value[i]);
    } else if constexpr (requires { value.has_value(); }) {
        Assign(node, value ? *value : value.emplace());
    } else {
        ReadField(node, value, {.lenient = true});
    }
}

Node SetSave(Player&, const Arguments& words) {
    // The type is spelled out because deduction would pick the manager's own type instead of the
    // stored data's.
    Assign<PlayerData_Storage>(Node::FromYaml(words.Text(0), "set save"), *SaveManager::instance());
    SaveManager::instance()->Save();
    return {};
}

Node SetPreference(Player&, const Arguments& words) {
    // Quoting forces text: `set pref level "3"` stores a string, while a bare word is stored by
    // the kind that Guess finds in it.
    const Node value = words.IsQuoted(1) ? Node(words.Text(1)) : Node::Guess(words.Text(1));
    if (value.GetKind() == Node::Kind::Integer) {
        Preferences::SetInt(words.Text(0), static_cast<int>(value.AsInt()));
    } else if (value.IsNumber()) {
        Preferences::SetFloat(words.Text(0), value.AsFloat());
    } else {
        Preferences::SetString(words.Text(0), value.AsString());
    }
    return {};
}

const Step kSetSave{"set save", &SetSave};
const Step kSetPreference{"set pref", &SetPreference};
const Printable kSave{"save", [] { return ToNode<PlayerData_Storage>(*SaveManager::instance()); }};

}  // namespace
}  // namespace dentwell::playtest
