/*
 * Fills parameters into node trees and flattens lists that contain repetitions and conditions.
 * Expand settles the values of a document from the given ones and the defaults, then Substitute
 * walks the tree and SubstituteText passes each `$(...)` to Compute. A name without a value stays
 * in the text, so that Unroll can fill it in later, when it calls Substitute with its loop
 * variables. Trees are rebuilt rather than changed, and `At` carries over the place that errors
 * point to.
 */
#include "platform/content/parameters.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "platform/content/expression.h"
#include "platform/core/text.h"

namespace dentwell::Parameters {
namespace {

// The casts are needed because the functions of <cctype> are undefined for negative values, which
// the bytes of non-ASCII text can have.
bool BeginsName(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool ContinuesName(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool IsName(std::string_view text) {
    return !text.empty() && BeginsName(text.front()) && std::ranges::all_of(text, ContinuesName);
}
// Because this text is the marker, a parameter cannot have the word 'required' as its default.
bool IsRequired(const Node& fallback) { return fallback.IsString() && fallback.AsString() == "required"; }

// A key of a map goes first, then an axis letter, then an index. For [4, 7], both 'y' and '1' give
// 7.
Node PieceOf(const Node& value, std::string_view piece, const Node& where) {
    if (value.Has(piece)) return value[piece];
    // The length test keeps an empty piece or 'xy' from being found at position 0 and read as 'x'.
    const std::size_t axis = piece.size() == 1 ? std::string_view("xyzw").find(piece) : piece.npos;
    // A single number stands for all axes, so 2 has an 'x' and a 'y' of 2.
    if (value.IsNumber() && axis != piece.npos) return value;
    // Text that is no number becomes -1, which the cast turns into the largest index, so the range
    // check below rejects it.
    const auto index = axis != piece.npos ? axis : static_cast<std::size_t>(ParseInt(piece).value_or(-1));
    if (!value.IsList() || index >= value.Items().size()) where.Fail(fmt::format("the value has no '{}'", piece));
    return value.Items()[index];
}

/// Empty when `values` lacks the name's first piece.
std::optional<Node> LookUp(std::string_view name, const Node& values, const Node& where) {
    // Only an unknown first piece counts as not yet known. Once it is known, a wrong later piece
    // is an error. A known name whose value is null still gives a result.
    if (!values.Has(name.substr(0, name.find('.')))) return std::nullopt;
    Node value = values;
    for (const std::string_view piece : Split(name, '.')) value = PieceOf(value, piece, where);
    return value;
}

std::string AsOperand(const Node& value) {
    // A straight quote inside the value would end the quoted operand early, so it is replaced with
    // a curly one.
    if (value.IsString()) return fmt::format("'{}'", ReplaceAll(value.AsString(), "'", "’"));
    // The brackets keep a negative number together: 3 - x with x = -2 becomes 3 - (-2).
    if (value.IsScalar()) return fmt::format("({})", value.AsString());
    return IsTruthy(value) ? "true" : "false";
}

/// The value of a `$(...)`, or its text again, with the known names filled in, while any are unknown.
Node Compute(std::string_view expression, const Node& values, const Node& where) {
    // A lone name returns its node untouched, so lists and maps survive. The path below would
    // reduce them to true or false.
    if (IsName(Trim(expression))) {
        if (const auto value = LookUp(Trim(expression), values, where)) return *value;
    }
    std::string filled;
    bool complete = true;
    // Copies the expression word by word. With width = 3 and gap unknown, 'width * 2 + gap'
    // becomes '$((3) * 2 + gap)', and a later pass with gap = 1 evaluates '(3) * 2 + (1)' to 7.
    for (std::size_t at = 0, end = 0; at < expression.size(); at = end) {
        end = at + 1;
        // Quoted text is one word, so names inside it are left alone, also in strings that an
        // earlier pass filled in. A quote that is never closed runs to the end.
        if (expression[at] == '\'') end = std::min(expression.find('\'', end), expression.size() - 1) + 1;
        while (ContinuesName(expression[at]) && end < expression.size() && ContinuesName(expression[end])) ++end;
        const std::string_view word = expression.substr(at, end - at);
        const bool isCall = end < expression.size() && expression[end] == '(';
        const bool isParameter = IsName(word) && !isCall && word != "true" && word != "false";
        const auto value = isParameter ? LookUp(word, values, where) : std::nullopt;
        complete &= !isParameter || value;
        filled += value ? AsOperand(*value) : std::string(word);
    }
    return (complete ? Evaluate(filled, where) : Node("$(" + filled + ")")).At(where.Where());
}

// `opening` must be the index of a '('. In '$(max(a, b))' the depth goes 1, 2, 1, 0, so the last
// bracket is returned and not the one that closes max.
std::size_t ClosingBracket(std::string_view text, std::size_t opening, const Node& where) {
    int depth = 0;
    for (std::size_t at = opening; at < text.size(); ++at) {
        depth += text[at] == '(' ? 1 : text[at] == ')' ? -1 : 0;
        if (depth == 0) return at;
    }
    where.Fail("a '$(' is never closed");
}

Node SubstituteText(const Node& node, const Node& values) {
    std::string_view text = node.AsString();
    // The short form has to be the whole text; inside longer text only `$(...)` is replaced.
    if (text.starts_with('$') && IsName(text.substr(1))) return LookUp(text.substr(1), values, node).value_or(node);
    std::string result;
    for (std::size_t start = 0; (start = text.find("$(")) != text.npos;) {
        const std::size_t end = ClosingBracket(text, start + 1, node);
        Node value = Compute(text.substr(start + 2, end - start - 2), values, node);
        // A text that is just one `$(...)` keeps the type of its value. The comparison uses the
        // full length, because in '$(a)$(b)' the second part fills all the remaining text and yet
        // must be joined to the first.
        if (end + 1 - start == node.AsString().size()) return value;
        result.append(text.substr(0, start)).append(value ? value.AsString() : "");
        text.remove_prefix(end + 1);
    }
    return Node(result.append(text)).At(node.Where());
}

/// One map of loop variables for each repetition.
std::vector<Node> Repetitions(const Node& each) {
    if (each.IsList()) {
        // Giving the name a null makes it known, so it is filled in as null instead of being left
        // as text.
        Node blank = Node::Map();  // a variable that only some rows give is null in the others
        for (const Node& row : each.Items()) {
            for (const auto& entry : row.Entries()) blank = blank.With(entry.first, {});
        }
        std::vector<Node> rows;
        for (const Node& row : each.Items()) {
            rows.push_back(blank);
            for (const auto& [name, value] : row.Entries()) rows.back() = rows.back().With(name, value);
        }
        return rows;
    }
    // Starts from one empty row and multiplies it by each range, the first name changing slowest.
    // With x: 2 and y: [a, b] the rows are 0a, 0b, 1a, 1b. A count of 0 leaves no rows at all.
    std::vector<Node> rows{Node::Map()};
    for (const auto& [name, range] : each.Entries()) {
        const std::int64_t count = range.IsScalar() ? range.AsInt() : std::ssize(range.Items());
        for (const Node& row : std::exchange(rows, {})) {
            for (std::int64_t i = 0; i < count; ++i) {
                rows.push_back(row.With(name, range.IsScalar() ? Node(i) : range.Items()[i]));
            }
        }
    }
    return rows;
}

bool Holds(const Node& condition) {
    // A leftover parameter would otherwise be judged as text and not by its value.
    CheckFilledIn(condition);
    return IsTruthy(condition);
}

void UnrollInto(const Node& item, std::vector<Node>& items) {
    // A null has no inner items, so it drops out of the list.
    if (item.IsNull() || item.IsList()) {
        for (const Node& inner : item.Items()) UnrollInto(inner, items);
    } else if (item.Has("each")) {
        const Node body = item.Without("each");
        // Recursing after the substitution lets `if` and `unless` use the loop variables and
        // decide for each repetition separately.
        for (const Node& variables : Repetitions(item["each"])) UnrollInto(Substitute(body, variables), items);
    } else if ((!item.Has("if") || Holds(item["if"])) && !Holds(item["unless"])) {
        items.push_back(item.Without("if").Without("unless"));
    }
}

}  // namespace

Node Substitute(const Node& tree, const Node& values) {
    if (!tree.HasParameters()) return tree;
    if (tree.IsScalar()) return SubstituteText(tree, values);
    if (tree.IsList()) {
        std::vector<Node> items;
        for (const Node& item : tree.Items()) items.push_back(Substitute(item, values));
        return Node::List(std::move(items)).At(tree.Where());
    }
    std::vector<Node::Entry> entries;
    for (const auto& [key, value] : tree.Entries()) {
        // Keys can hold parameters too. A key whose parameter turns out null keeps its written
        // text.
        const Node name = Contains(key, "$") ? SubstituteText(Node(key).At(value.Where()), values) : Node();
        entries.emplace_back(name ? name.AsString() : key, Substitute(value, values));
    }
    return Node::Map(std::move(entries)).At(tree.Where());
}

Node Merged(const Node& maps) {
    if (!maps.IsList()) return maps;
    Node merged = Node::Map().At(maps.Where());
    for (const Node& map : maps.Items()) {
        for (const auto& [key, value] : map.Entries()) {
            // A null does not erase an earlier value: {a: 1} followed by {a: null, b: 2} gives a =
            // 1 and b = 2.
            if (value) merged = merged.With(key, value);
        }
    }
    return merged;
}

Node Expand(const Node& document, const Node& givenMaps) {
    const Node given = Merged(givenMaps);
    const Node& declared = document["params"];
    // Comes before the early return, so that values given to a document without any `params` are
    // reported as well.
    for (const auto& [name, value] : given.Entries()) {
        if (!declared.Has(name)) value.Fail(fmt::format("there is no parameter '{}'", name));
    }
    if (!document.Has("params")) return document;
    Node values = Node::Map();
    for (const auto& [name, fallback] : declared.Entries()) {
        const Node& value = given[name];
        if (!value && IsRequired(fallback)) fallback.Fail(fmt::format("the parameter '{}' needs a value", name));
        // A default may use the parameters declared before it: after width = 2, a height of
        // $(width * 2) becomes 4. A null that was given counts as not given.
        values = values.With(name, value ? value : Substitute(fallback, values));
    }
    return Substitute(document.Without("params"), values);
}

bool HasRequired(const Node& document) {
    return std::ranges::any_of(document["params"].Entries(), IsRequired, &Node::Entry::second);
}

void CheckFilledIn(const Node& text) {
    // Text without a file is not checked.
    if (!text.IsString() || !text.HasParameters() || !text.Where().file) return;
    const std::string_view written = text.AsString();
    // Looks for the same two forms that SubstituteText replaces, so a plain '$5' passes.
    if (Contains(written, "$(") || (written.starts_with('$') && IsName(written.substr(1)))) {
        text.Fail(fmt::format("unknown parameter in '{}'", written));
    }
}

std::vector<Node> Unroll(const Node& list) {
    std::vector<Node> items;
    for (const Node& item : list.Items()) UnrollInto(item, items);
    return items;
}

}  // namespace dentwell::Parameters
