/*
 * Computes a small language of arithmetic, comparisons, logic and function calls on text. Evaluate
 * first looks the text up among the results of the run and only parses it when it is new. The
 * parser builds no tree: each level calls the next tighter one, computes as it goes and cuts what
 * it has read off the front of `rest`. Whatever it cannot read or compute ends in Fail, which
 * reports the whole expression at the node it came from.
 */
#include "platform/content/expression.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <numbers>

#include "platform/core/run_state.h"
#include "platform/core/text.h"

namespace dentwell {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

/// Whole results stay whole and rounding noise goes, so that they read well inside names.
Node Number(double value) {
    // Nine decimals are kept, so 0.1 + 0.2 gives 0.3, and 6 / 2 gives the integer 3. The limit of
    // 1e15 keeps the cast within the range of 64 bits; larger values stay floating point.
    value = std::round(value * 1e9) / 1e9;
    return value == std::floor(value) && std::abs(value) < 1e15 ? Node(static_cast<std::int64_t>(value)) : Node(value);
}

/// Recursive descent, one function for each level of precedence.
class Parser {
public:
    Parser(std::string_view expression, const Node& place) : whole(expression), rest(expression), where(place) {}

    Node Whole() {
        Node value = Either();
        // Text left over after a complete expression is an error: in "1 2" the "2" remains.
        if (!Trim(rest).empty()) Fail();
        return value;
    }

private:
    [[noreturn]] void Fail() const { where.Fail(fmt::format("cannot compute '{}'", whole)); }

    bool Take(std::string_view token) {
        // The spaces go even when the token does not match; Operand relies on this when it looks
        // at the first character of `rest`.
        rest = Trim(rest);
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    // Booleans count as 1 or 0. Texts, infinities and NaN fail, so wrapping a result in this also
    // catches a computation that went wrong.
    double Real(const Node& value) const {
        if (value.GetKind() == Node::Kind::Bool) return value.AsBool() ? 1 : 0;
        if (!value.IsNumber() || !std::isfinite(value.AsDouble())) Fail();
        return value.AsDouble();
    }

    // Gives one of the operands rather than a boolean: "0 || 5" is 5, and "2 && 3" is 3. The right
    // side is computed even when the left one decides, since reading and computing are one step;
    // "false && 1/0" therefore fails.
    Node Either() {
        Node value = Both();
        while (Take("||")) {
            const Node other = Both();
            if (!IsTruthy(value)) value = other;
        }
        return value;
    }

    Node Both() {
        Node value = Comparison();
        while (Take("&&")) {
            const Node other = Comparison();
            if (IsTruthy(value)) value = other;
        }
        return value;
    }

    // Equality compares both sides as texts, the other operators as numbers. Comparisons do not
    // chain: "1 < 2 < 3" leaves "< 3" unread, and Whole fails.
    Node Comparison() {
        Node left = Sum();
        if (Take("==")) return left.AsString() == Sum().AsString();
        if (Take("!=")) return left.AsString() != Sum().AsString();
        // The two-character tokens come before "<" and ">", which would otherwise match their
        // first half and leave the "=" behind.
        if (Take("<=")) return Real(left) <= Real(Sum());
        if (Take(">=")) return Real(left) >= Real(Sum());
        if (Take("<")) return Real(left) < Real(Sum());
        if (Take(">")) return Real(left) > Real(Sum());
        return left;
    }

    Node Sum() {
        // The loop groups from the left: 10 - 4 - 3 is 6 - 3, so 3.
        for (Node value = Product();;) {
            if (Take("+")) {
                value = Number(Real(value) + Real(Product()));
            } else if (Take("-")) {
                value = Number(Real(value) - Real(Product()));
            } else {
                return value;
            }
        }
    }

    Node Product() {
        for (Node value = Operand();;) {
            if (Take("*")) {
                value = Number(Real(value) * Real(Operand()));
            } else if (Take("/")) {
                // The outer Real refuses the infinity or NaN that a division by zero gives. The
                // remainder below does the same, and takes the sign of its left side: -7 % 3 is
                // -1.
                value = Number(Real(Real(value) / Real(Operand())));
            } else if (Take("%")) {
                value = Number(Real(std::fmod(Real(value), Real(Operand()))));
            } else {
                return value;
            }
        }
    }

    Node Operand() {
        if (Take("-")) return Number(-Real(Operand()));
        if (Take("!")) return !IsTruthy(Operand());
        // The two words must be tried before the test for a letter, or they would be read as
        // function names.
        if (Take("true")) return true;
        if (Take("false")) return false;
        if (Take("(")) return Closed(Either());
        if (Take("'")) return Text();
        if (!rest.empty() && std::isalpha(static_cast<unsigned char>(rest.front()))) return Call();
        double number = 0;
        const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
        if (error != std::errc()) Fail();
        rest.remove_prefix(end - rest.data());
        return Number(number);
    }

    Node Closed(Node value) {
        if (!Take(")")) Fail();
        return value;
    }

    // The text runs to the next quote, with no escapes, so it cannot contain a quote itself.
    // Spaces inside are kept.
    Node Text() {
        const std::size_t end = rest.find('\'');
        if (end == rest.npos) Fail();
        Node text(rest.substr(0, end));
        rest.remove_prefix(end + 1);
        return text;
    }

    Node Call() {
        const std::string_view name = rest.substr(0, rest.find('('));
        if (!Take(name) || !Take("(")) Fail();
        // Arguments are whole expressions, so calls can nest. A comma means two arguments, which
        // only min and max accept. Angles are in degrees: sin(30) gives 0.5.
        const double x = Real(Either());
        if (Take(",")) {
            const double y = Real(Closed(Either()));
            if (name == "min") return Number(std::min(x, y));
            if (name == "max") return Number(std::max(x, y));
            Fail();
        }
        Closed({});
        if (name == "sin") return Number(std::sin(x * kRadiansPerDegree));
        if (name == "cos") return Number(std::cos(x * kRadiansPerDegree));
        if (name == "tan") return Number(std::tan(x * kRadiansPerDegree));
        if (name == "sqrt") return Number(Real(std::sqrt(x)));
        if (name == "abs") return Number(std::abs(x));
        if (name == "floor") return Number(std::floor(x));
        Fail();
    }

    std::string_view whole;
    std::string_view rest;
    const Node& where;
};

/// What each expression came to. A template's copies compute the same few over and over, each time it is loaded.
struct Results {
    std::map<std::string, Node, std::less<>> known;
};

}  // namespace

// Only the text is the key, since the value does not depend on `where`. A failing expression is
// never stored, so it fails again at each place that uses it.
Node Evaluate(std::string_view expression, const Node& where) {
    auto& known = RunState<Results>().known;
    if (const auto found = known.find(expression); found != known.end()) return found->second;
    Node value = Parser(expression, where).Whole();
    known.emplace(expression, value);
    return value;
}

bool IsTruthy(const Node& value) {
    if (value.GetKind() == Node::Kind::Bool) return value.AsBool();
    if (value.IsNumber()) return value.AsDouble() != 0;
    if (value.IsString()) return !value.AsString().empty();
    // A map counts as yes even when it is empty, unlike a list.
    return value.IsList() ? !value.Items().empty() : value.IsMap();
}

}  // namespace dentwell
