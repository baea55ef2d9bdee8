// Tyres and rims. Their axle is x, and their outer side faces right.
#include "platform/geometry/shapes.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Lathes spin about y; this lays their top to the right.
Quat OntoAxle() { return Euler(0, 0, -90); }

class TyreMesh : public Mesh {
public:
    void Describe(Fields& fields) override {
        fields.Required("radius", radius);
        fields.Required("width", width);
        fields.Optional("rimShare", rimShare);
        fields.Optional("lugs", lugs);
        fields.Optional("segments", segments);
    }

    void OnLoaded() override {
        const float rim = radius * rimShare, half = width / 2;
        const float lugHeight = lugs > 0 ? radius * 0.07f : 0, tread = radius - lugHeight * 0.7f;
        const float shoulder = std::min(0.3f * (tread - rim), 0.3f * half);
        const std::array<Vec2, 7> profile{{{0, -half * 0.9f},
                                           {tread - shoulder, -half},
                                           {tread, shoulder - half},
                                           {tread, half - shoulder},
                                           {tread - shoulder, half},
                                           {Lerp(rim, tread, 0.25f), half},
                                           {rim * 0.97f, half * 0.86f}}};
        MeshBuilder builder;
        builder.Append(Shapes::Lathe(profile, lugs > 0 ? lugs : segments, 60), {}, OntoAxle());
        const Mesh lug =
            Shapes::Box({half * 0.95f, lugHeight * 2, kPi * radius / static_cast<float>(std::max(lugs, 1)) * 1.7f});
        for (int i = 0; i < lugs; ++i) {
            const Quat turn = Euler(360 * static_cast<float>(i) / static_cast<float>(lugs), 0, 0);
            const float side = i % 2 == 0 ? 1 : -1;
            builder.Append(lug, turn * Vec3(side * half * 0.54f, radius - lugHeight, 0), turn * Euler(0, side * 14, 0));
        }
        static_cast<Mesh&>(*this) = builder.Build();
    }

private:
    float radius = 0;
    float width = 0;
    float rimShare = 0.65f;
    int lugs = 0;
    int segments = 18;
};

/// One metre in radius with its lip at x = 0, to be scaled to its tyre. Slot 0 is metal, slot 1 the dark behind it.
class RimMesh : public Mesh {
public:
    void Describe(Fields& fields) override {
        fields.Optional("spokes", spokes);
        fields.Optional("spokeWidth", spokeWidth);
        fields.Optional("split", split);
        fields.Optional("twist", twist);
        fields.Optional("dish", dish);
        fields.Optional("hub", hub);
        fields.Optional("color", color);
        fields.Optional("far", far);
    }

    void OnLoaded() override {
        if (far) return BuildFar();
        constexpr int kSegments = 18;
        const std::array<Vec2, 3> lip{{{1.02f, -0.04f}, {0.96f, 0.02f}, {0.86f, -0.1f}}};
        const std::array<Vec2, 3> cap{{{hub, -dish - 0.08f}, {hub * 0.8f, 0.03f - dish}, {0, 0.05f - dish}}};
        const std::array<Vec2, 2> well{{{0.95f, -0.08f}, {0, -0.5f}}};
        MeshBuilder builder;
        builder.SetColor(color).Append(Shapes::Lathe(lip, kSegments, 30), {}, OntoAxle());
        builder.Append(Shapes::Lathe(cap, 6), {}, OntoAxle());
        for (int i = 0; i < spokes; ++i) {
            const float angle = 360 * static_cast<float>(i) / static_cast<float>(spokes);
            AddSpoke(builder, angle, angle + twist + split);
            if (split > 0) AddSpoke(builder, angle, angle + twist - split);
        }
        builder.SetSlot(1).SetColor({0.05f, 0.05f, 0.055f}).Append(Shapes::Lathe(well, 9), {}, OntoAxle());
        static_cast<Mesh&>(*this) = builder.Build();
    }

private:
    /// A flat disc of its colour, shaded as spokes and gaps look from afar. It stands a little proud, so that it shows
    /// on the closed face of a far tyre.
    void BuildFar() {
        constexpr float kProud = 0.12f, kShade = 0.75f;  // the spokes and the dark between them, as one
        const std::array<Vec2, 2> face{{{0.95f, kProud}, {0, kProud}}};
        MeshBuilder builder;
        builder.SetColor(color * kShade).Append(Shapes::Lathe(face, 8), {}, OntoAxle());
        static_cast<Mesh&>(*this) = builder.Build();
    }

    /// A ridge with two slopes, which catch the light differently as it turns.
    void AddSpoke(MeshBuilder& builder, float hubAngle, float rimAngle) const {
        const Quat atHub = Euler(hubAngle, 0, 0), atRim = Euler(rimAngle, 0, 0);
        const auto inner = [&](float side) {
            return atHub * Vec3(-dish - 0.06f * std::abs(side), hub * 0.6f, side * spokeWidth.x / 2);
        };
        const auto outer = [&](float side) {
            return atRim * Vec3(-0.02f - 0.06f * std::abs(side), 0.92f, side * spokeWidth.y / 2);
        };
        builder.Face({inner(-1), outer(-1), outer(0), inner(0)});
        builder.Face({inner(0), outer(0), outer(1), inner(1)});
    }

    int spokes = 5;
    Vec2 spokeWidth{0.3f, 0.22f};  // at the hub and at the lip
    float split = 0;               // degrees by which each spoke forks
    float twist = 0;
    float dish = 0.06f;  // how far the hub lies in
    float hub = 0.26f;
    Color color{0.85f, 0.86f, 0.88f};
    bool far = false;
};

const Registered<TyreMesh> kTyre{"Tyre"};
const Registered<RimMesh> kRim{"Rim"};

}  // namespace
}  // namespace dentwell
