/*
 * Reads the notations of the engine's own value types out of content nodes, along with
 * enumerations and described records. The codecs in the header pick the ReadPlain overload by the
 * type of the field. Richer notations build on simpler ones: rotations on vectors, gradients on
 * colours, layer masks on layer indices. A node that does not fit fails at its own place in the
 * content.
 */
#include <limits>

#include "platform/content/content_files.h"
#include "platform/content/content_use.h"
#include "platform/content/fields.h"
#include "platform/content/parameters.h"
#include "platform/core/run_state.h"

namespace dentwell::detail {
namespace {

// One number fills every axis, so 2 becomes (2, 2, 2) for three axes. A list is read into a local
// first, so that a bad number leaves the old value whole, as lenient reading needs.
template <class Vector>
void ReadVector(const Node& node, Vector& value) {
    if (node.IsScalar()) {
        value = Vector(node.AsFloat());
        return;
    }
    if (std::ssize(node.Items()) != Vector::length()) node.Fail(fmt::format("expected {} numbers", Vector::length()));
    Vector read;
    for (int axis = 0; axis < Vector::length(); ++axis) read[axis] = node.Items()[axis].AsFloat();
    value = read;
}

}  // namespace

void ReadPlain(const Node& node, bool& value) { value = node.AsBool(); }
void ReadPlain(const Node& node, std::int64_t& value) { value = node.AsInt(); }
void ReadPlain(const Node& node, float& value) { value = node.AsFloat(); }
void ReadPlain(const Node& node, double& value) { value = node.AsDouble(); }
void ReadPlain(const Node& node, Node& value) { value = node; }
void ReadPlain(const Node& node, Vec2& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vec3& value) { ReadVector(node, value); }
void ReadPlain(const Node& node, Vec4& value) { ReadVector(node, value); }

void ReadPlain(const Node& node, int& value) {
    // Checked before narrowing, so 3000000000 fails instead of wrapping round.
    if (!std::in_range<int>(node.AsInt())) node.Fail("the number is too large");
    value = static_cast<int>(node.AsInt());
}

void ReadPlain(const Node& node, std::string& value) {
    Parameters::CheckFilledIn(node);
    value = node.AsString();
}

void ReadPlain(const Node& node, Quat& value) {
    Vec3 degrees;
    ReadVector(node, degrees);
    value = Euler(degrees);
}

void ReadPlain(const Node& node, Color& value) {
    if (!node.IsList()) {
        const auto color = Color::Parse(node.AsString());
        if (!color) node.Fail(fmt::format("'{}' is no colour", node.AsString()));
        value = *color;
        return;
    }
    const auto channels = node.Items();
    if (channels.size() != 3 && channels.size() != 4) node.Fail("a colour has 3 or 4 numbers");
    // The fourth channel defaults to 1, so [1, 0, 0] and [1, 0, 0, 1] are the same colour.
    value = {channels[0].AsFloat(), channels[1].AsFloat(), channels[2].AsFloat(),
             channels.size() == 4 ? channels[3].AsFloat() : 1};
}

void ReadPlain(const Node& node, Curve& value) {
    if (node.IsScalar()) {
        value = Curve::Constant(node.AsFloat());
        return;
    }
    std::vector<Vec2> keys;
    for (const Node& key : node.Items()) {
        // Without this check ReadVector would accept a lone number and make 3 the key (3, 3).
        if (!key.IsList()) key.Fail("a curve's key is [x, y]");
        ReadVector(key, keys.emplace_back());
    }
    value = Curve(std::move(keys));
}

void ReadPlain(const Node& node, Gradient& value) {
    // A lone scalar becomes a gradient of a single stop. In a list, the colour of a stop may use
    // either colour notation, as it goes back through ReadPlain.
    value.stops.clear();
    if (node.IsScalar()) return ReadPlain(node, value.stops.emplace_back().color);
    for (const Node& stop : node.Items()) {
        if (stop.Items().size() != 2) stop.Fail("a gradient's stop is [x, colour]");
        ReadPlain(stop.Items()[1], value.stops.emplace_back(Gradient::Stop{stop.Items()[0].AsFloat()}).color);
    }
    // Stops may be written in any order; those at the same position keep the order they were
    // written in.
    std::ranges::stable_sort(value.stops, {}, &Gradient::Stop::at);
}

void ReadPlain(const Node& node, LayerIndex& value) {
    // An unknown name becomes -1 and so fails the same range check as a bad number. Valid layers
    // run from 0 to kLayerCount - 1.
    const std::int64_t layer = node.IsNumber() ? node.AsInt() : LayerNamed(node.AsString()).value_or(-1);
    if (layer < 0 || layer >= kLayerCount) node.Fail(fmt::format("there is no layer '{}'", node.AsString()));
    value.index = static_cast<int>(layer);
}

void ReadPlain(const Node& node, LayerMask& value) {
    // The notations nest, because "except" and list items are read as masks themselves: {except:
    // [a, b]} joins a and b, then inverts the result, leaving every layer but those two.
    LayerMask mask;
    if (node.Has("except")) {
        ReadPlain(node["except"], mask);
        mask = ~mask;
    } else if (node.IsList()) {
        for (const Node& item : node.Items()) {
            LayerMask one;
            ReadPlain(item, one);
            mask = mask | one;
        }
    } else if (node.AsString() == "all") {
        mask = LayerMask::All();
    } else if (node.AsString() != "none") {
        LayerIndex layer;
        ReadPlain(node, layer);
        mask = LayerMask::Of({layer});
    }
    value = mask;
}

void ReadPlain(const Node& node, Template& value) {
    if (node.IsNull() || (node.IsString() && node.AsString() == "none")) {
        value = {};
        return;
    }
    // A bare name is wrapped as {template: name}, so that both notations continue as a map; At
    // keeps the place for error messages.
    const Node definition = node.IsMap() ? node : Node::Map({{"template", node}}).At(node.Where());
    const Node& path = definition["template"];
    // Looking for the file comes first because it needs no parsing. Document is still asked, since
    // a document added by Provide has no file to locate.
    if (path.IsScalar() && !Content::Locate(path.AsString() + ".yaml") && !Content::Document(path.AsString())) {
        path.Fail(fmt::format("there is no template '{}'", path.AsString()));
    }
    if (ContentUse& use = RunState<ContentUse>(); use.noting) use.templates.push_back(definition);
    value = Template(definition);
}

Node WriteFloats(const float* values, int count) { return Node::List(std::vector<Node>(values, values + count)); }

int ReadEnum(const Node& node, std::span<const EnumMember> members, bool allowNumber) {
    // A number is only taken as such when the caller allows it; anything else must be the name of
    // a member, and the failure lists the names.
    if (allowNumber && node.IsNumber()) {
        int number = 0;
        ReadPlain(node, number);
        return number;
    }
    if (const auto value = ValueAmong(members, node.AsString(), false)) return *value;
    std::string names;
    for (const EnumMember& member : members) names.append(names.empty() ? "" : ", ").append(member.name);
    node.Fail(fmt::format("'{}' is none of: {}", node.AsString(), names));
}

void ReadRecord(const Node& node, Fields fields, const Reading& reading) {
    fields.Read(node, reading);
    // An override may name only what it changes: with `a` and `b` required, one giving just `a`
    // leaves `b` as it was. Lenient data skips the check as well.
    if (!reading.overriding && !reading.lenient) fields.CheckRequired(node);
}

}  // namespace dentwell::detail
