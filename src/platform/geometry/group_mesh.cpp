/*
 * Builds one mesh from a list of parts kept as raw nodes until generation. Each unrolled entry is
 * read into a part, whose mesh is finished, repeated, mirrored and appended to the others, in the
 * order of the list.
 */
#include <cctype>

#include "platform/content/fields.h"
#include "platform/content/parameters.h"
#include "platform/content/registry.h"
#include "platform/geometry/mesh_generator.h"

namespace dentwell {
namespace {

/// Each copy is the one before it, turned about the group's origin and moved.
struct Repetition {
    // Copies in all, the first included; at 0 the part adds no triangles.
    int count = 1;
    Vec3 step;
    Quat turn;

    void Describe(Fields& fields) {
        fields.Required("count", count);
        fields.Optional("step", step);
        fields.Optional("turn", turn);
    }
};

enum class MirrorAxes { None, X, Y, Z, XZ };

struct GroupPart {
    Asset<Mesh> mesh;
    Finish finish;
    int slot = 0;
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};
    Repetition repeat;
    MirrorAxes mirror = MirrorAxes::None;

    void Describe(Fields& fields) {
        fields.Required("mesh", mesh);
        finish.Describe(fields);
        fields.Optional("slot", slot);
        fields.Optional("position", position);
        fields.Optional("rotation", rotation);
        fields.Optional("scale", scale);
        fields.Optional("repeat", repeat);
        fields.Optional("mirror", mirror);
    }

    Mesh Build() const {
        // A copy, because the finish changes the mesh it is given and other parts may use the same
        // asset.
        Mesh finished = *mesh;
        finish.Apply(finished);
        MeshBuilder builder;
        builder.SetSlot(slot);
        Mat4 placement = Placement(position, rotation, scale);
        for (int i = 0; i < repeat.count; ++i) {
            builder.Append(finished, placement);
            // Multiplying from the left turns and moves in the group's space, not the part's: from
            // x = 1 with a step of 2 along x, three copies stand at 1, 3 and 5.
            placement = Placement(repeat.step, repeat.turn) * placement;
        }
        // Mirrors what stands so far, repetitions included, so XZ makes four of each copy.
        if (mirror == MirrorAxes::X || mirror == MirrorAxes::XZ) builder.Mirror(kRight);
        if (mirror == MirrorAxes::Y) builder.Mirror(kUp);
        if (mirror == MirrorAxes::Z || mirror == MirrorAxes::XZ) builder.Mirror(kForward);
        return builder.Build();
    }
};

/// A generator may stand among the fields of a part: `{Box: {...}, position: ...}` for `mesh: {Box: {...}}`.
GroupPart ReadPart(const Node& node) {
    Node plain = node;
    for (const auto& [key, value] : node.Entries()) {
        if (!std::isupper(static_cast<unsigned char>(key[0]))) continue;
        // Also catches a second generator, since the first has already become `mesh`.
        if (plain.Has("mesh")) value.Fail("a part has one mesh");
        plain = plain.Without(key).With("mesh", Node::Map({{key, value}}).At(node.Where()));
    }
    GroupPart part;
    ReadField(plain.At(node.Where()), part);
    return part;
}

/// Many parts as one mesh, which is how props are modelled.
class GroupMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override { fields.Required("parts", parts); }

    Mesh Generate() const override {
        MeshBuilder builder;
        for (const Node& part : Parameters::Unroll(parts)) builder.Append(ReadPart(part).Build());
        return builder.Build();
    }

    Node parts;
};

const Registered<GroupMesh> kGroup{"Group"};

}  // namespace
}  // namespace dentwell
