/*
 * Turns an authored recipe into a height grid and a paint map, then into corner colours. The
 * heights start as noise hills, and the shapes then change them one after another. Painting comes
 * last because layers test the finished height and slope. Hills, areas and patches are measured
 * from the terrain's middle, while `TerrainData` measures from its smallest corner, so half the
 * size is added or taken away in between. Heights are relative to the origin's y, and the road's
 * are in the world.
 */
#include "platform/geometry/terrain_recipe.h"

#include "platform/content/fields.h"
#include "platform/core/error.h"
#include "platform/geometry/noise.h"
#include "platform/geometry/road/road.h"
#include "platform/render/material.h"

namespace dentwell {
namespace {

constexpr int kFinestResolution = 512;
constexpr float kRoadClearance = 0.12f;  // metres between a road's surface and the ground under it

/// Calls `visit` with each grid point, counted from the middle, and its height.
template <class Visit>
void ForEachCorner(TerrainData& data, Visit visit) {
    // The pointer advances in the order in which the heights are stored, so it stays in step with
    // row and column. The visitor gets a reference and may overwrite the height.
    float* height = data.heights.data();
    for (int row = 0; row <= data.resolution; ++row) {
        for (int column = 0; column <= data.resolution; ++column) {
            visit(Vec2(column, row) * data.Spacing() - data.size / 2.0f, *height++);
        }
    }
}

float HillsAt(const TerrainRecipe& recipe, Vec2 point) {
    if (recipe.hillHeight == 0) return 0;
    const float noise = FractalNoise(point / recipe.hillSize, recipe.seed, recipe.octaves);
    // Ridged hills fold the noise at zero: noise 0 gives a crest of the full hill height, 0.4
    // gives 0 and 0.8 gives the full depth.
    const float height = recipe.hillHeight * (recipe.ridged ? 1 - 2.5f * std::abs(noise) : noise);
    if (recipe.terraceStep <= 0) return height;
    constexpr float kCliffShare = 0.35f;
    const float steps = height / recipe.terraceStep;
    // Each terrace climbs in the first 35% of its step and is flat after that. With a step of 10,
    // a height of 11.75 is 1.175 steps, half way up the cliff (0.175 / 0.35), and becomes 15.
    // Rounding down also keeps the fraction positive for heights below zero.
    return (std::floor(steps) + SmoothStep(0, 1, (steps - std::floor(steps)) / kCliffShare)) * recipe.terraceStep;
}

/// Digs for all of a road, and banks up under the pieces that have no supports.
void MeetRoad(TerrainData& data, const TerrainShape& shape, Vec3 origin) {
    constexpr float kLeastUprightness = 0.5f;
    const Rect extent = shape.Extent(origin);
    // Half a cell's diagonal, 2.5 for a spacing of 3 by 4. The road's full influence is widened by
    // this much, because a triangle under the road's edge has corners that lie beyond it.
    const float shoulder = Length(data.Spacing()) / 2;
    ForEachCorner(data, [&](Vec2 point, float& height) {
        if (!Rect{extent.min - shoulder, extent.size + 2 * shoulder}.Contains(point)) return;
        const Vec3 world = origin + Vec3(point.x, 0, point.y);
        const RoadFrame frame = shape.road->NearestTo(world);
        const Vec3 offset = ProjectOnPlane(world - frame.position, kUp);
        // Past the road's edge the ground aims for the height of that edge; without the clamp a
        // banked road's slope would run on into the land.
        const float across = Clamp(Dot(offset, frame.Right()), -frame.width / 2, frame.width / 2);
        const float bed = frame.ToWorld(kRight * across).y - origin.y - kRoadClearance;
        const RoadPiece& piece = shape.road->Path().Stretches()[frame.piece];
        // An upright share of 0.5 is a tilt of 60 degrees. Steeper pieces, stunts and pieces with
        // supports may lower the ground but don't raise it.
        const bool grounded = !piece.supports && !piece.IsStunt() && frame.Up().y > kLeastUprightness;
        if (!grounded && bed > height) return;
        // The distance is negative under the road and its shoulder, and counts up from 0 beyond
        // them.
        height = Lerp(height, bed, shape.WeightAtDistance(Length(offset) - frame.width / 2 - shoulder, point));
    });
}

/// The grid is too coarse to follow every dip and bank, so whatever still shows through the road is pressed down.
void ClearRoad(TerrainData& data, Road& road, Vec3 origin) {
    constexpr float kStep = 1.5f;  // metres
    // Taking this corner away makes x and z map positions and y a height above the origin, which
    // is what `HeightAt` works in.
    const Vec3 corner = origin - Vec3(data.size.x, 0, data.size.y) / 2.0f;
    for (int step = 0; static_cast<float>(step) * kStep < road.Path().Length(); ++step) {
        const RoadFrame frame = road.FrameAt(static_cast<float>(step) * kStep);
        for (const float across : {-0.5f, -0.25f, 0.0f, 0.25f, 0.5f}) {
            const Vec3 surface = frame.ToWorld(kRight * (across * frame.width)) - corner;
            const Vec2 point(surface.x, surface.z);
            // Ground may come within 0.096 m of the surface, a little nearer than the 0.12 m that
            // `MeetRoad` aims for, so corners that already fit are left alone. Ground 0.05 m below
            // the road has an excess of 0.046 m.
            const float excess = data.HeightAt(point) - (surface.y - kRoadClearance * 0.8f);
            if (excess <= 0 || !Rect{{}, data.size}.Contains(point)) continue;
            const glm::ivec2 cell = glm::min(glm::ivec2(point / data.Spacing()), data.resolution - 1);
            // Lowering all four corners by the same amount moves both triangles down without
            // tilting them, so the sampled point drops by exactly the excess. Neighbouring cells
            // share these corners and sink along with it, and later samples see the result.
            for (int i = 0; i < 4; ++i)
                data.heights[(cell.y + i / 2) * (data.resolution + 1) + cell.x + i % 2] -= excess;
        }
    }
}

void ApplyShape(TerrainData& data, const TerrainShape& shape, Vec3 origin) {
    if (shape.road && !shape.level && shape.raise == 0) {
        MeetRoad(data, shape, origin);
        ClearRoad(data, *shape.road, origin);
        return;
    }
    ForEachCorner(data, [&](Vec2 point, float& height) {
        // Without a level the ground is raised from where it is. With a level of 5, a raise of 2
        // and a weight of 0.5, ground at 3 goes half way to 7 and ends at 5.
        height = Lerp(height, shape.level.value_or(height) + shape.raise, shape.Weight(point, origin));
    });
}

/// 1 well within the limits, 0 well outside them.
float Within(Vec2 limits, float value, float softness) {
    // The softness is the whole width of the fade, centred on the limit. With limits 10 to 20 and
    // softness 2, a value of 9 gives 0, 10 gives 0.5 and 11 gives 1.
    return Clamp01(std::min(value - limits.x, limits.y - value) / softness + 0.5f);
}

float CoverageAt(const TerrainLayer& layer, const TerrainData& data, Vec2 onMap, Vec3 origin, int seed) {
    constexpr float kHeightSoftness = 2;  // metres
    constexpr float kSlopeSoftness = 8;   // degrees
    constexpr float kPatchSoftness = 0.2f;
    const Vec2 point = onMap - data.size / 2.0f;
    float coverage = Within(layer.height, data.HeightAt(onMap), kHeightSoftness);
    // An unrestricted slope skips the normal, which costs four height samples.
    if (layer.slope != kAnyValue) coverage *= Within(layer.slope, Angle(kUp, data.NormalAt(onMap)), kSlopeSoftness);
    if (coverage > 0 && layer.cover < 1) {
        const float patch = FractalNoise(point / layer.patchSize, seed, 2);
        // The cover sets an upper limit on the noise: 0.5 puts it at 0 and 0.75 at 0.35. Noise
        // below the limit is painted, with a soft rim.
        coverage *= Within({kAnyValue.x, (layer.cover - 0.5f) * 1.4f}, patch, kPatchSoftness);
    }
    return coverage > 0 ? coverage * layer.Weight(point, origin) : 0;
}

void Paint(TerrainData& data, const TerrainRecipe& recipe, Vec3 origin) {
    const int count = static_cast<int>(recipe.layers.size() + recipe.paint.size());
    for (int i = 0; i < count; ++i) data.layerNames.push_back(recipe.Layer(i).name);
    data.paintResolution = data.resolution;
    // New weights start at 0, which is what the loop below leaves for layers that are entirely
    // hidden.
    data.weights.resize(static_cast<std::size_t>(data.resolution) * data.resolution * count);
    for (int cell = 0; cell < data.resolution * data.resolution; ++cell) {
        const Vec2 middle = (Vec2(cell % data.resolution, cell / data.resolution) + 0.5f) * data.Spacing();
        float uncovered = 1;
        // Works from the top layer down, each taking its share of what is still uncovered. Layer 0
        // takes all the rest whatever its conditions, so the weights add up to 1. With coverages
        // of 0.5 on top and 0.4 below it, three layers get 0.5, 0.2 and 0.3.
        for (int i = count - 1; i >= 0 && uncovered > 0; --i) {
            // Adding the index to the seed keeps the layers' patches from falling in the same
            // places.
            const float coverage = i == 0 ? 1 : CoverageAt(recipe.Layer(i), data, middle, origin, recipe.seed + i);
            data.weights[cell * count + i] = uncovered * coverage;
            uncovered *= 1 - coverage;
        }
    }
}

}  // namespace

void TerrainShape::Describe(Fields& fields) {
    Area::Describe(fields);
    fields.Optional("level", level);
    fields.Optional("raise", raise);
}

// The name is required, since it goes into the data's `layerNames`; the other fields keep their
// defaults.
void TerrainLayer::Describe(Fields& fields) {
    Area::Describe(fields);
    fields.Required("name", name);
    fields.Optional("color", color);
    fields.Optional("height", height);
    fields.Optional("slope", slope);
    fields.Optional("cover", cover);
    fields.Optional("patchSize", patchSize);
}

void TerrainRecipe::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("resolution", resolution);
    fields.Optional("seed", seed);
    fields.Optional("hillHeight", hillHeight);
    fields.Optional("hillSize", hillSize);
    fields.Optional("octaves", octaves);
    fields.Optional("ridged", ridged);
    fields.Optional("terraceStep", terraceStep);
    fields.Optional("shapes", shapes);
    fields.Required("layers", layers);
    fields.Optional("paint", paint);
    fields.Optional("material", material);
    fields.Optional("faceted", faceted);
    fields.Optional("solid", solid);
    fields.Optional("castShadows", castShadows);
    fields.Optional("farDistance", farDistance);
}

TerrainData TerrainRecipe::Generate(Vec3 origin) const {
    if (resolution < 2 || resolution > kFinestResolution || resolution % 2 != 0) {
        throw Error("a terrain's resolution is an even number up to {}", kFinestResolution);
    }
    // Hill noise divides by the hill size, spacing is used as a divisor, and painting needs a
    // bottom layer to fill what the others leave.
    if (std::min({size.x, size.y, hillSize}) <= 0 || layers.empty()) throw Error("a terrain needs sizes and a layer");
    TerrainData data{.size = size, .resolution = resolution};
    data.heights.resize(static_cast<std::size_t>(resolution + 1) * (resolution + 1));
    ForEachCorner(data, [&](Vec2 point, float& height) { height = HillsAt(*this, point); });
    // Order matters: a shape works on the ground that the earlier ones left, so a later one wins
    // where they overlap.
    for (const TerrainShape& shape : shapes) ApplyShape(data, shape, origin);
    Paint(data, *this, origin);
    return data;
}

// The data must come from this recipe, as the recipe's own resolution and layer order are used to
// read it.
std::vector<Color> TerrainRecipe::CornerColors(const TerrainData& data) const {
    const Vec2 half = data.Spacing() / 2.0f;
    const float driftSize = 7 * data.Spacing().x;
    std::vector<Color> colors;
    for (int corner = 0; corner < std::ssize(data.heights); ++corner) {
        const Vec2 point = Vec2(corner % (resolution + 1), corner / (resolution + 1)) * data.Spacing();
        // Noise of 0 picks the middle of the gradient and -0.5 picks 0.15. The drift is sized in
        // cells, so it stays coarse enough for the grid to show.
        const float drift = 0.5f + 0.7f * FractalNoise(point / driftSize, seed + 50, 3);
        Color mixed = kClear;
        for (int i = 0; i < data.LayerCount(); ++i) {
            float weight = 0;
            // Averages the four paint cells that meet at the corner. On the border, `WeightAt`
            // clamps the outer ones to the edge's cells, so the weights still add up to 1.
            for (const Vec2& side : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
                weight += data.WeightAt(point + side * half, i) / 4;
            }
            if (weight > 0) mixed = mixed + Layer(i).color.Evaluate(drift) * weight;
        }
        // Makes the corner opaque, whatever alpha the gradients carry.
        colors.push_back(mixed.WithAlpha(1));
    }
    return colors;
}

}  // namespace dentwell
