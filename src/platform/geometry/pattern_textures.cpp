#include "platform/content/fields.h"
#include "platform/content/registry.h"
#include "platform/core/error.h"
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
        if (size < 1 || size > kLargest) throw Error("a pattern has 1 to {} pixels a side", kLargest);
        Bitmap pixels{glm::ivec2(size)};
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                const float shade = 1 - grain * HashNoise(x, y, seed);
                const Color paint = color.Evaluate(Value((Vec2(x, y) + 0.5f) / static_cast<float>(size)));
                pixels.At(x, y) = Pixel::From(paint * Color{shade, shade, shade});
            }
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

private:
    virtual void DescribePattern(Fields& fields) = 0;
    /// The place on `color`, in 0..1, of a point of the unit square.
    virtual float Value(Vec2 uv) const = 0;

    int size = 128;
    Gradient color{{{0, kBlack}, {1, kWhite}}};
    float grain = 0;  // each pixel is up to this share darker
};

class NoiseTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("cells", cells);
        fields.Optional("octaves", octaves);
        fields.Optional("ridged", ridged);
    }
    float Value(Vec2 uv) const override {
        const float noise = TilingNoise(uv, std::clamp(cells, 1, 32), seed, std::min(octaves, 4));
        return ridged ? 1 - std::abs(noise) * 2 : 0.5f + noise / 2;
    }

    int cells = 4;
    int octaves = 3;
    bool ridged = false;  // thin veins, as in ice and on water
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

/// Slabs, bricks, planks or windows: the joints are 0, and each tile has a value of its own.
class TilesTexture : public PatternTexture {
    void DescribePattern(Fields& fields) override {
        fields.Optional("count", count);
        fields.Optional("joint", joint);
        fields.Optional("stagger", stagger);
        fields.Optional("variety", variety);
        fields.Optional("streaks", streaks);
    }

    float Value(Vec2 uv) const override {
        Vec2 inTiles = uv * count;
        inTiles.x = Repeat(inTiles.x + stagger * std::floor(inTiles.y), count.x);
        const float own = HashNoise(FloorToInt(inTiles.x), FloorToInt(inTiles.y), seed);
        const float fibre = streaks > 0 ? FractalNoise(Vec2(own * 40 + inTiles.x * 2, inTiles.y * 9), seed, 2) : 0;
        const Vec2 inside = inTiles - joint / 2.0f;
        return (1 - variety * own - streaks * std::abs(fibre)) * Band(inside.x, 1 - joint.x, count.x) *
               Band(inside.y, 1 - joint.y, count.y);
    }

    Vec2 count{2};
    Vec2 joint{0.03f};     // its share of a tile
    float stagger = 0;     // tiles by which each row is moved
    float variety = 0.2f;  // how far below 1 a tile's value may be
    float streaks = 0;     // the grain of wood
};

const Registered<NoiseTexture> kNoise{"Noise"};
const Registered<StripesTexture> kStripes{"Stripes"};
const Registered<ChevronsTexture> kChevrons{"Chevrons"};
const Registered<CheckerTexture> kChecker{"Checker"};
const Registered<TilesTexture> kTiles{"Tiles"};

}  // namespace
}  // namespace dentwell
