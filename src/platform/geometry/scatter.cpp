/*
 * Finds random places for copies by trying points and throwing away those that do not suit.
 * `Places` picks points in the rectangle from `Extent`, measured from this object, and puts each
 * through the tests for clumps, ground, areas and crowding. What passes joins the list that later
 * points are checked against for crowding. Tries are limited, so a crowded or fussy scatter ends
 * with fewer copies instead of running on.
 */
#include "platform/geometry/area.h"
#include "platform/geometry/noise.h"
#include "platform/geometry/placer.h"
#include "platform/geometry/road/road.h"
#include "platform/geometry/terrain.h"
#include "platform/prelude.h"

namespace dentwell {
namespace {

/// Copies at random places in an area, or all over a terrain. Where there is no room for them all, there are fewer.
class Scatter : public Placer {
public:
    Scatter() {
        spin = 180;
        shuffled = thinning = true;
    }

private:
    void Describe(Fields& fields) override {
        Placer::Describe(fields);
        fields.Required("count", count);
        fields.Optional("area", area);
        fields.Optional("avoid", avoid);
        fields.Optional("spacing", spacing);
        fields.Optional("clumps", clumps);
        fields.Optional("lift", lift);
        fields.Optional("terrain", terrain);
        fields.Optional("on", layer);
        fields.Optional("height", height);
        fields.Optional("slope", slope);
        fields.Optional("lean", lean);
    }

    std::vector<Pose> Places(RandomStream& random) override {
        constexpr int kTriesEach = 25;
        // A terrain above this object is used when content names none, so even a scatter with an
        // area of its own settles on the ground there.
        if (!terrain) terrain = GetComponentInParent<Terrain>();
        const Rect extent = Extent();
        // One seed serves the whole call, so that all points are judged against the same groves.
        const int clumpSeed = random.Range(0, 256);
        std::vector<Pose> places;
        // The tries are shared: 40 copies have 1000 between them, however many each one takes.
        for (int i = 0; i < count * kTriesEach && std::ssize(places) < count; ++i) {
            Vec2 point = extent.min;
            for (int axis = 0; axis < 2; ++axis) point[axis] += extent.size[axis] * random.Value();
            // The threshold is drawn afresh for each point, which frays the edges of the groves.
            // Noise of 0.1 is turned away about three times in four, and noise of 0.4 or more
            // stays.
            if (clumps > 0 && FractalNoise(point / clumps, clumpSeed) < random.Range(0.0f, 0.4f)) continue;
            Pose place{transform().Position() + Vec3(point.x, 0, point.y)};
            if (terrain && !SettleOnGround(place)) continue;
            if (!random.Chance(Welcome(point)) || IsCrowded(place.position, places)) continue;
            // The lift comes after the tests and does not affect them, since crowding is measured
            // on the map alone.
            place.position.y += random.Range(lift.x, lift.y);
            places.push_back(place);
        }
        return places;
    }

    Rect Extent() const {
        // An area that is everywhere, or the outside of something, has no bounds to pick from, so
        // the terrain's are used. They are shifted to start from this object: if it stands at (30,
        // 40) on a map 100 wide, x runs from -30 to 70.
        if (!area.IsEverywhere() && !area.outside) return area.Extent(transform().Position());
        if (!terrain) throw Error("a scatter needs an area or a terrain");
        return {-terrain->ToMap(transform().Position()), terrain->Data().size};
    }

    /// The chance that a copy may stay at the point.
    float Welcome(Vec2 point) const {
        float chance = area.Weight(point, transform().Position());
        for (const Area& avoided : avoid) {
            // Avoided areas multiply: a weight of 0.8 in the area and 0.5 in one to avoid leaves a
            // chance of 0.4. A single weight of 1 rules the point out.
            if (chance > 0) chance *= 1 - avoided.Weight(point, transform().Position());
        }
        return chance;
    }

    /// False when the ground there does not suit.
    bool SettleOnGround(Pose& place) const {
        const TerrainData& data = terrain->Data();
        const Vec2 onMap = terrain->ToMap(place.position);
        const Vec3 normal = data.NormalAt(onMap);
        const auto within = [](Vec2 limits, float value) { return value >= limits.x && value <= limits.y; };
        // This turns the place part of the way from upright to the ground's normal: on a slope of
        // 20 degrees a lean of 0.5 tilts it by 10. The place is changed even when the answer is
        // false, so the caller must then drop it.
        place = {place.position, Slerp({}, FromToRotation(kUp, normal), lean)};
        place.position.y = terrain->HeightAt(place.position);
        // The bounds come first, which spares points off the map the later lookups. `height` is
        // compared with the value in the terrain's data, not with the y just set, and a named
        // layer must have more than half the weight.
        return Rect{{}, data.size}.Contains(onMap) && within(height, data.HeightAt(onMap)) &&
               within(slope, Angle(kUp, normal)) && (layer.empty() || data.WeightAt(onMap, LayerIndexIn(data)) > 0.5f);
    }

    int LayerIndexIn(const TerrainData& data) const {
        const auto found = std::ranges::find(data.layerNames, layer);
        if (found == data.layerNames.end()) throw Error("the terrain has no layer '{}'", layer);
        return static_cast<int>(found - data.layerNames.begin());
    }

    bool IsCrowded(Vec3 position, std::span<const Pose> others) const {
        // Copies exactly `spacing` apart are allowed. Every place so far is compared, so the cost
        // grows with the square of the count.
        return spacing > 0 && std::ranges::any_of(others, [&](const Pose& other) {
                   return Square(other.position.x - position.x) + Square(other.position.z - position.z) <
                          Square(spacing);
               });
    }

    int count = 0;
    Area area;
    std::vector<Area> avoid;
    float spacing = 0;  // the least distance between two
    float clumps = 0;   // metres across a grove; 0 spreads them evenly
    Vec2 lift;          // the least and the most above the ground, or above this object

    Ref<Terrain> terrain;
    std::string layer;
    Vec2 height = kAnyValue;
    Vec2 slope{0, 32};
    float lean = 0;  // 0 stands upright, 1 square to the ground
};

const Registered<Scatter> kTypes;

}  // namespace
}  // namespace dentwell
