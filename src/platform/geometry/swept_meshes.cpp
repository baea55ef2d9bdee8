/*
 * Defines four mesh generators that sweep a line or an outline through space, registered as Lathe,
 * Extrusion, Tube and Loft. Each describes its fields in `DescribeShape`, and its `Generate` hands
 * them to the matching function of `Shapes`. Tube and Loft first pass their points through
 * `Smoothed`; the loft also has to turn its sections into lines for that, and the smoothed lines
 * back into rings.
 */
#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/core/spline.h"
#include "platform/geometry/mesh_generator.h"
#include "platform/geometry/shapes.h"

namespace dentwell {
namespace {

/// Puts `steps - 1` more points between each two, on a smooth line through them all.
std::vector<Vec3> Smoothed(std::vector<Vec3> points, int steps) {
    // With fewer than three points there is no bend to smooth. Otherwise n points become (n - 1) *
    // steps + 1, so 4 points at 3 steps give 10; the count never depends on where the points lie,
    // which the loft relies on.
    if (steps <= 1 || points.size() < 3) return points;
    const Spline line(points);
    std::vector<Vec3> smooth;
    for (int i = 0; i + 1 < std::ssize(points); ++i) {
        for (int step = 0; step < steps; ++step) {
            const float share = static_cast<float>(step) / steps;
            smooth.push_back(line.PointAt(Lerp(line.DistanceOfPoint(i), line.DistanceOfPoint(i + 1), share)));
        }
    }
    // The loop stops short of a share of 1, so the end point is still to be added.
    smooth.push_back(points.back());
    return smooth;
}

class LatheMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Required("profile", profile);
        fields.Optional("segments", segments);
        fields.Optional("angle", angle);
    }
    Mesh Generate() const override { return Shapes::Lathe(profile, segments, kDefaultCrease, angle); }

    std::vector<Vec2> profile;
    int segments = 16;
    float angle = 360;
};

class ExtrusionMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Required("outline", outline);
        fields.Optional("depth", depth);
    }
    Mesh Generate() const override { return Shapes::Extrusion(outline, depth); }

    std::vector<Vec2> outline;
    float depth = 1;
};

class TubeMesh : public MeshGenerator {
    void DescribeShape(Fields& fields) override {
        fields.Required("path", path);
        fields.Optional("radius", radius);
        fields.Optional("sides", sides);
        fields.Optional("smooth", smooth);
    }
    Mesh Generate() const override { return Shapes::Tube(Smoothed(path, smooth), radius, sides); }

    std::vector<Vec3> path;
    float radius = 0.05f;
    int sides = 6;
    int smooth = 1;
};

/// A skin over cross-sections that stand along z.
class LoftMesh : public MeshGenerator {
    struct Section {
        Vec3 at;
        Vec2 size{1};
        std::vector<Vec2> outline;  // instead of the loft's

        void Describe(Fields& fields) {
            fields.Required("at", at);
            fields.Optional("size", size);
            fields.Optional("outline", outline);
        }
    };

    void DescribeShape(Fields& fields) override {
        fields.Required("sections", sections);
        fields.Optional("outline", outline);
        fields.Optional("segments", segments);
        fields.Optional("squareness", squareness);
        fields.Optional("smooth", smooth);
    }

    Mesh Generate() const override {
        const std::vector<Vec2> common = outline.empty() ? RoundedOutline() : outline;
        // Each point of the outline draws one line along the loft.
        std::vector<std::vector<Vec3>> lines;
        for (const Section& section : sections) {
            const std::vector<Vec2>& own = section.outline.empty() ? common : section.outline;
            // The first section sets the number of lines, and the others must match it, because
            // point i of each section continues line i.
            if (lines.empty()) lines.resize(own.size());
            if (own.size() != lines.size()) throw Error("the outlines of a loft must have equally many points");
            for (std::size_t i = 0; i < own.size(); ++i) {
                // Sections are moved and scaled but not turned: they stay parallel to the x-y
                // plane however the loft bends.
                lines[i].push_back(section.at + Vec3(own[i] * section.size, 0));
            }
        }
        std::vector<std::vector<Vec3>> rings;
        for (const std::vector<Vec3>& line : lines) {
            const std::vector<Vec3> points = Smoothed(line, smooth);
            // Changes the size only for the first line, as all lines hold one point per section
            // and so smooth to equal lengths. With 3 sections, 16 outline points and `smooth` 4,
            // 16 lines of 9 points become 9 rings of 16.
            rings.resize(points.size());
            for (std::size_t i = 0; i < points.size(); ++i) rings[i].push_back(points[i]);
        }
        return Shapes::Loft(rings);
    }

    /// One unit across: a circle, or the nearer a square the greater `squareness` is.
    std::vector<Vec2> RoundedOutline() const {
        // The exponent falls from 1 to 0 as `squareness` rises: at 0 the sine and cosine stay as
        // they are, at 0.5 a value of 0.25 grows to 0.5 before halving, and at 1 it becomes 1, the
        // square's edge.
        const auto bulge = [&](float v) { return 0.5f * Sign(v) * std::pow(std::abs(v), 1 - Clamp01(squareness)); };
        std::vector<Vec2> points;
        for (int i = 0; i < segments; ++i) {
            // The half step puts 4 segments at 45, 135, 225 and 315 degrees, so that full
            // squareness makes them the corners of a square.
            const float angle = 2 * kPi * (static_cast<float>(i) + 0.5f) / segments;
            points.emplace_back(bulge(std::cos(angle)), bulge(std::sin(angle)));
        }
        return points;
    }

    std::vector<Section> sections;
    std::vector<Vec2> outline;
    int segments = 16;
    float squareness = 0;
    int smooth = 1;
};

const Registered<LatheMesh> kLathe{"Lathe"};
const Registered<ExtrusionMesh> kExtrusion{"Extrusion"};
const Registered<TubeMesh> kTube{"Tube"};
const Registered<LoftMesh> kLoft{"Loft"};

}  // namespace
}  // namespace dentwell
