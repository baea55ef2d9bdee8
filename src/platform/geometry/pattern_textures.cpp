#include <algorithm>
#include <cmath>

#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
#include "platform/core/workers.h"
#include "platform/geometry/noise.h"
#include "platform/render/texture.h"

namespace dentwell {
namespace {

float Fraction(float value) { return value - std::floor(value); }

/// Base of the square, tiling textures that content describes by a few numbers.
class PatternTexture : public Texture {
public:
    void Describe(Fields& fields) final {
        Texture::Describe(fields);
        fields.Optional("size", size);
        fields.Optional("color", color);
        fields.Optional("grain", grain);
        fields.Optional("seed", seed);
        DescribePattern(fields);
    }

    void OnLoaded() final {
        constexpr int kLargest = 2048;
        constexpr int kRowsWorthAThread = 32;  // of 128 pixels or more: a large pattern takes a level's load long
        if (size < 1 || size > kLargest) throw Error("a pattern has 1 to {} pixels a side", kLargest);
        Bitmap pixels{glm::ivec2(size)};
        const auto paintRow = [&](int y) {
            for (int x = 0; x < size; ++x) {
                const float shade = 1 - grain * HashNoise(x, y, seed);
                const Color paint = Paint((Vec2(x, y) + 0.5f) / static_cast<float>(size));
                pixels.At(x, y) = Pixel::From(paint * Color{shade, shade, shade});
            }
        };
        if (size * size < 2 * kRowsWorthAThread * 128) {
            for (int y = 0; y < size; ++y) paintRow(y);
        } else {
            // Every pixel depends on its place alone, so the rows are shared out.
            Workers::ForLoads().ForEach(static_cast<std::size_t>(size),
                                        [&](std::size_t y) { paintRow(static_cast<int>(y)); });
        }
        SetBitmap(std::move(pixels));
    }

protected:
    bool RemakesPixels() const final { return true; }

    /// 1 in the first `share` of each period, with edges one pixel soft. `periods` is how many span the texture.
    float Band(float phase, float share, float periods) const {
        const float fromMiddle = std::abs(Fraction(phase - share / 2 + 0.5f) - 0.5f);
        return Clamp01((share / 2 - fromMiddle) * static_cast<float>(size) / periods + 0.5f);
    }

    int seed = 1;
    int size = 128;

private:
    virtual void DescribePattern(Fields& fields) = 0;
    /// The place on `color`, in 0..1, of a point of the unit square.
    virtual float Value(Vec2 uv) const = 0;
    /// The colour of a point of the unit square, before the grain.
    virtual Color Paint(Vec2 uv) const { return color.Evaluate(Value(uv)); }

    Gradient color{{{0, kBlack}, {1, kWhite}}};
    float grain = 0;  // each pixel is up to this share darker
};

/// Clouds of noise; for the ground also stones, cracks and wind ripples, each of which tiles as the noise does.
class NoiseTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("cells", cells);
        fields.Optional("octaves", octaves);
        fields.Optional("ridged", ridged);
        fields.Optional("stones", stones);
        fields.Optional("stoneSize", stoneSize);
        fields.Optional("cracks", cracks);
        fields.Optional("crackCells", crackCells);
        fields.Optional("ripples", ripples);
        fields.Optional("patches", patches);
    }
    float Value(Vec2 uv) const override {
        const float noise = TilingNoise(uv, std::clamp(cells, 1, 32), seed, std::min(octaves, 4));
        float value = ridged ? 1 - std::abs(noise) * 2 : 0.5f + noise / 2;
        if (ripples > 0) value = Lerp(value, Ripple(uv), 0.35f);
        if (patches > 0) value *= 1 - 0.3f * Patch(uv);
        if (cracks > 0) value = (0.25f + 0.75f * value) * (1 - cracks * Crack(uv));
        if (stones > 0) value = Stone(uv, value);
        return value;
    }

    /// Crests across v that wander, as wind leaves them in sand.
    float Ripple(Vec2 uv) const {
        const float wander = TilingNoise(uv, 3, seed + 7, 2) * 1.2f;
        const float phase = Fraction(uv.y * static_cast<float>(ripples) + wander);
        return 0.35f + 0.65f * glm::smoothstep(0.0f, 0.7f, phase) * glm::smoothstep(1.0f, 0.7f, phase);
    }

    /// 1 along cracks: a few long ones, and in some stretches the fine web of worn asphalt or dried mud. They are
    /// the edges of cells around scattered points, a pixel and a half wide, bent a little by noise.
    float Crack(Vec2 uv) const {
        const float longOnes = Clamp01(TilingNoise(uv, 2, seed + 13) * 4 - 0.2f);
        const float web = Clamp01(TilingNoise(uv, 3, seed + 14) * 5 - 1.5f);
        if (longOnes <= 0 && web <= 0) return 0;
        const Vec2 bent = uv + 0.012f * Vec2(TilingNoise(uv, 9, seed + 11, 2), TilingNoise(uv, 9, seed + 12, 2));
        const auto line = [&](float share, int cells, int salt) {
            if (share <= 0) return 0.0f;
            const float pixels =
                CellEdge(bent, cells, seed + salt) * static_cast<float>(size) / static_cast<float>(cells);
            return Clamp01(1.5f - pixels) * share;
        };
        return std::max(line(longOnes, std::clamp(RoundToInt(crackCells.x), 1, 64), 59),
                        line(web, std::clamp(RoundToInt(crackCells.y), 1, 128), 61));
    }

    /// How far, in cells, a point lies from the nearest edge between the cells of `cells` by `cells` scattered
    /// points, one in each square.
    static float CellEdge(Vec2 uv, int cells, int salt) {
        const Vec2 inCells = uv * static_cast<float>(cells);
        const auto point = [&](glm::ivec2 at) {
            const int x = (at.x % cells + cells) % cells;
            const int y = (at.y % cells + cells) % cells;
            return Vec2(at) + 0.15f + 0.7f * Vec2(HashNoise(x, y, salt), HashNoise(x, y, salt + 1));
        };
        std::array<Vec2, 16> points{};  // the four by four squares nearest the point
        const glm::ivec2 corner = glm::ivec2(glm::floor(inCells - 0.5f)) - 1;
        for (int i = 0; i < 16; ++i) points[i] = point(corner + glm::ivec2(i % 4, i / 4));
        const Vec2 nearest =
            *std::ranges::min_element(points, {}, [&](Vec2 p) { return Dot(p - inCells, p - inCells); });
        float edge = 1e9f;
        for (const Vec2& p : points) {
            const Vec2 across = p - nearest;
            if (Dot(across, across) < 1e-6f) continue;
            edge = std::min(edge, Dot((p + nearest) / 2.0f - inCells, across / Length(across)));
        }
        return edge;
    }

    /// Repairs: in some of `patches` by `patches` cells, a darker oblong with a sharp edge.
    float Patch(Vec2 uv) const {
        const Vec2 inCells = uv * static_cast<float>(patches);
        const int x = FloorToInt(inCells.x) % patches;
        const int y = FloorToInt(inCells.y) % patches;
        if (HashNoise(x, y, seed + 37) > 0.45f) return 0;
        const Vec2 inside = inCells - glm::floor(inCells);
        const Vec2 from = 0.1f + 0.3f * Vec2(HashNoise(x, y, seed + 41), HashNoise(x, y, seed + 43));
        const Vec2 to = 0.6f + 0.3f * Vec2(HashNoise(x, y, seed + 47), HashNoise(x, y, seed + 53));
        const float pixel = static_cast<float>(patches) / static_cast<float>(size);
        const Vec2 within = glm::clamp(glm::min(inside - from, to - inside) / pixel + 0.5f, 0.0f, 1.0f);
        return within.x * within.y;
    }

    /// Pebbles or chippings, one at most in each of `stones` by `stones` cells, each of a shade of its own and
    /// rounded: lit from one side, with a dark rim where it sits in the ground.
    float Stone(Vec2 uv, float ground) const {
        const Vec2 inCells = uv * static_cast<float>(stones);
        const glm::ivec2 cell = glm::floor(inCells);
        const float pixel = static_cast<float>(stones) / static_cast<float>(size);
        float value = ground;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const glm::ivec2 at = cell + glm::ivec2(dx, dy);
                const int x = (at.x % stones + stones) % stones;
                const int y = (at.y % stones + stones) % stones;
                if (HashNoise(x, y, seed + 17) > 0.75f) continue;
                const Vec2 centre =
                    Vec2(at) + 0.2f + 0.6f * Vec2(HashNoise(x, y, seed + 19), HashNoise(x, y, seed + 23));
                const float radius = stoneSize * (0.45f + 0.55f * HashNoise(x, y, seed + 29));
                const Vec2 off = (inCells - centre) * Vec2(1, 1.3f);
                const float distance = Length(off);
                if (distance > radius + pixel) continue;
                const float shade = 0.45f + 0.55f * HashNoise(x, y, seed + 31);
                const float lit = shade + 0.3f * Clamp01(-off.y / radius) * (1 - distance / radius);
                value = Lerp(value, value * 0.55f, Clamp01((radius + pixel - distance) / pixel));
                value = Lerp(value, lit, Clamp01((radius - distance) / pixel));
            }
        }
        return value;
    }

    int cells = 4;
    int octaves = 3;
    bool ridged = false;     // thin veins, as in ice and on water
    int stones = 0;          // cells across, each with one stone at most
    float stoneSize = 0.3f;  // the largest stone's radius, as a share of a cell
    float cracks = 0;        // how dark a crack is; the rest keeps to the top three quarters of `color`
    Vec2 crackCells{4, 18};  // cells across: those of the long cracks, and those of the fine web
    int ripples = 0;         // crests across
    int patches = 0;         // cells across, some with a repair
};

class StripesTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("share", share);
    }
    float Value(Vec2 uv) const override { return Band(Dot(uv, count), share, Length(count)); }

    Vec2 count{1, 1};  // crossed along u and along v: both make them slant
    float share = 0.5f;
};

/// Arrowheads that point along v.
class ChevronsTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("sweep", sweep);
        fields.Optional("gap", gap);
        fields.Optional("share", share);
    }
    float Value(Vec2 uv) const override {
        return Band(uv.y + std::abs(uv.x - 0.5f) * sweep, share, 1 + sweep) * Band(uv.x - gap / 2, 1 - gap, 1);
    }

    float sweep = 1;
    float gap = 0.25f;  // between two side by side, as a share of the width
    float share = 0.5f;
};

class CheckerTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override { fields.Optional("count", count); }
    float Value(Vec2 uv) const override {
        return std::abs(Band(uv.x * count / 2, 0.5f, count / 2) - Band(uv.y * count / 2, 0.5f, count / 2));
    }

    float count = 2;
};

/// A round glow: 1 in the middle, falling smoothly to 0 at the edge of the square's inscribed circle.
class RadialTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override { fields.Optional("falloff", falloff); }
    float Value(Vec2 uv) const override {
        const float out = 1 - std::min(Length(uv - 0.5f) * 2, 1.0f);
        return std::pow(out * out * (3 - 2 * out), falloff);
    }

    float falloff = 1;  // above 1 it gathers towards the middle
};

/// Slabs, bricks, planks or windows: the joints are 0, and each tile has a value of its own.
class TilesTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("joint", joint);
        fields.Optional("stagger", stagger);
        fields.Optional("variety", variety);
        fields.Optional("streaks", streaks);
        fields.Optional("stains", stains);
    }

    float Value(Vec2 uv) const override {
        Vec2 inTiles = uv * count;
        inTiles.x = Repeat(inTiles.x + stagger * std::floor(inTiles.y), count.x);
        const float own = HashNoise(FloorToInt(inTiles.x), FloorToInt(inTiles.y), seed);
        const float fibre = streaks > 0 ? FractalNoise(Vec2(own * 40 + inTiles.x * 2, inTiles.y * 9), seed, 2) : 0;
        const Vec2 inside = inTiles - joint / 2.0f;
        const float stain = stains > 0 ? stains * Clamp01(TilingNoise(uv, 3, seed + 67, 3) * 2.5f - 0.2f) : 0;
        return (1 - variety * own - streaks * std::abs(fibre) - stain) * Band(inside.x, 1 - joint.x, count.x) *
               Band(inside.y, 1 - joint.y, count.y);
    }

    Vec2 count{2};
    Vec2 joint{0.03f};     // its share of a tile
    float stagger = 0;     // tiles by which each row is moved
    float variety = 0.2f;  // how far below 1 a tile's value may be
    float streaks = 0;     // the grain of wood
    float stains = 0;      // how dark the blotches of weather and oil that run across the joints are
};

/// Windows in a wall, one in each square cell, for a material that lies over the wall's colour (`decal`): clear where
/// the wall shows, and elsewhere the window's surround, sill and head, the shaded reveals of its recess, and panes that
/// catch the sky behind glazing bars. Some are curtained, some have a blind half down and a few are lit. The cells'
/// bottoms are their floors.
class WindowsTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("opening", opening);
        fields.Optional("sill", sill);
        fields.Optional("surround", surround);
        fields.Optional("frame", frame);
        fields.Optional("glass", glass);
        fields.Optional("bars", bars);
        fields.Optional("curtains", curtains);
        fields.Optional("blinds", blinds);
        fields.Optional("lit", lit);
        fields.Optional("courses", courses);
    }

    float Value(Vec2) const override { return 0; }

    Color Paint(Vec2 uv) const override {
        const Vec2 inCells = uv * static_cast<float>(count);
        const glm::ivec2 cell = glm::floor(inCells);
        const Vec2 at = inCells - Vec2(cell);
        const float pixel = static_cast<float>(count) / static_cast<float>(size);
        // How much of the pixel lies in a rectangle, with edges a pixel soft.
        const auto inside = [&](Vec2 from, Vec2 to) {
            const Vec2 share = glm::clamp(glm::min(at - from, to - at) / pixel + 0.5f, 0.0f, 1.0f);
            return share.x * share.y;
        };
        // Layers, from the wall out, each over what lies beneath.
        Color layered = kClear;  // premultiplied
        const auto over = [&](Color paint, float coverage) {
            const float alpha = Clamp01(paint.a * coverage);
            layered = Color{paint.r * alpha, paint.g * alpha, paint.b * alpha, alpha} + layered * (1 - alpha);
        };
        const float own = HashNoise(cell.x, cell.y, seed);
        const Vec2 low(0.5f - opening.x / 2, sill);
        const Vec2 high(0.5f + opening.x / 2, sill + opening.y);
        const float band = surround;
        const Color shadow{0, 0, 0, 1};
        // The joints between the courses of the wall's stone or brick, staggered, a pixel wide.
        if (courses > 0) {
            const float rows = 8;
            const float course = at.y * rows;
            const float stagger = std::fmod(std::floor(course), 2.0f) * 0.5f;
            const float joint = std::max(Band01(course + 0.5f * pixel * rows, pixel * rows),
                                         Band01(at.x * rows / 2 + stagger + 0.5f * pixel * rows / 2, pixel * rows / 2));
            over(shadow.WithAlpha(courses), joint);
        }
        // Beneath the sill the wall is in its shadow, fading downwards.
        const float dripDepth = band * 1.2f;
        const float drip =
            inside({low.x - band * 1.6f, low.y - band - dripDepth}, {high.x + band * 1.6f, low.y - band});
        over(shadow.WithAlpha(0.28f * Clamp01((at.y - (low.y - band - dripDepth)) / dripDepth)), drip);
        // The head over the window, with a keystone.
        over(frame.Shaded(0.9f),
             inside({low.x - band * 1.5f, high.y + band * 0.9f}, {high.x + band * 1.5f, high.y + band * 1.9f}));
        over(frame, inside({0.5f - band * 0.7f, high.y - band * 0.2f}, {0.5f + band * 0.7f, high.y + band * 2.1f}));
        // The surround, and the sill standing out beneath it, lit on top.
        over(frame, inside(low - band, high + band));
        over(frame.Shaded(0.82f),
             inside({low.x - band * 1.6f, low.y - band * 1.1f}, {high.x + band * 1.6f, low.y - band * 0.3f}));
        over(frame.Shaded(1.08f),
             inside({low.x - band * 1.6f, low.y - band * 0.3f}, {high.x + band * 1.6f, low.y + band * 0.15f}));
        // The recess: the wall's own colour in the reveals, darkest under the head and on the side away from the sun.
        const float recess = inside(low + Vec2(0, band * 0.15f), high);
        layered = layered * (1 - recess);
        over(shadow.WithAlpha(0.3f), recess);
        over(shadow.WithAlpha(0.55f), inside({low.x, high.y - band * 1.1f}, high));
        over(shadow.WithAlpha(0.2f), inside({low.x, low.y}, {low.x + band * 0.8f, high.y}));
        // The panes: the sky's reflection over the room behind, and what hangs in the window.
        const Vec2 paneLow = low + Vec2(band * 0.8f, band * 0.35f);
        const Vec2 paneHigh = high - Vec2(band * 0.45f, band * 1.1f);
        const float up = Clamp01((at.y - paneLow.y) / (paneHigh.y - paneLow.y));
        const float across = Clamp01((at.x - paneLow.x) / (paneHigh.x - paneLow.x));
        Color pane = glass.Evaluate(up);
        pane = pane.Shaded(0.9f + 0.2f * HashNoise(cell.x, cell.y, seed + 5));
        const float glint = Band01(across * 0.9f + up * 0.55f + own * 0.3f, 0.16f) * 0.6f +
                            Band01(across * 0.9f + up * 0.55f + own * 0.3f + 0.28f, 0.05f) * 0.4f;
        pane = Color{Lerp(pane.r, 1.0f, glint * 0.22f), Lerp(pane.g, 1.0f, glint * 0.22f),
                     Lerp(pane.b, 1.0f, glint * 0.22f), 1};
        const float kind = HashNoise(cell.x, cell.y, seed + 3);
        if (kind < lit) {
            pane = Color{Lerp(0.93f, 0.8f, up), Lerp(0.74f, 0.58f, up), Lerp(0.44f, 0.36f, up), 1};
        } else if (kind < lit + blinds) {
            const float drop = 0.35f + 0.4f * own;
            if (up > 1 - drop) {
                const float slat = 0.82f + 0.1f * Band01((1 - up) * 24, 0.5f);
                pane = Color{0.93f, 0.9f, 0.83f, 1}.Shaded(slat);
            }
        } else if (kind < lit + blinds + curtains) {
            const float drawn = 0.18f + 0.16f * own;
            if (across < drawn || across > 1 - drawn) {
                const Color cloth = own < 0.5f ? Color{0.93f, 0.88f, 0.79f, 1} : Color{0.8f, 0.45f, 0.38f, 1};
                pane = cloth.Shaded(0.88f + 0.12f * Band01(across * 14, 0.5f));
            }
        }
        over(pane, inside(paneLow, paneHigh));
        // Glazing bars: one up the middle and a transom under the top lights.
        const float bar = bars * 0.5f;
        over(frame, inside({0.5f - bar, paneLow.y}, {0.5f + bar, paneHigh.y}));
        const float transom = Lerp(paneLow.y, paneHigh.y, 0.72f);
        over(frame, inside({paneLow.x, transom - bar}, {paneHigh.x, transom + bar}));
        if (layered.a <= 0) return kClear;
        return {layered.r / layered.a, layered.g / layered.a, layered.b / layered.a, layered.a};
    }

    /// 1 in the first `share` of each whole step of `phase`.
    static float Band01(float phase, float share) { return Fraction(phase) < share ? 1.0f : 0.0f; }

    int count = 4;                     // cells across
    Vec2 opening{0.36f, 0.58f};        // of the window, as a share of a cell
    float sill = 0.24f;                // its height above the cell's floor
    float surround = 0.045f;           // the width of the surround
    Color frame{0.95f, 0.93f, 0.88f};  // of the surround, the sill, the head and the bars
    Gradient glass{{{0, Color{0.2f, 0.27f, 0.34f}}, {1, Color{0.52f, 0.66f, 0.78f}}}};  // from the bottom of a pane up
    float bars = 0.018f;                                                                // their width
    float curtains = 0.2f;                                                              // shares of the windows
    float blinds = 0.12f;
    float lit = 0.06f;
    float courses = 0;  // how dark the joints between the courses of the wall are; 0 leaves it plain
};

const Registered<NoiseTexture> kNoise{"Noise"};
const Registered<StripesTexture> kStripes{"Stripes"};
const Registered<ChevronsTexture> kChevrons{"Chevrons"};
const Registered<CheckerTexture> kChecker{"Checker"};
const Registered<TilesTexture> kTiles{"Tiles"};
const Registered<RadialTexture> kRadial{"Radial"};
const Registered<WindowsTexture> kWindows{"Windows"};

}  // namespace
}  // namespace dentwell
