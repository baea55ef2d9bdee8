/*
 * Packs small pictures into shared texture pages, on shelves: rows of a fixed height filled from
 * left to right. `Add` asks `ShelfFor` for room, copies the picture in and records where it lies
 * in texture coordinates. A following page can be made and sent ahead before it is needed. Once
 * there are too many pages, `Trim` drops everything, entries included, so references to entries
 * must not be kept across it.
 */
#include "platform/ui/atlas.h"

#include <bit>

#include "platform/core/run_state.h"
#include "platform/render/graphics.h"

namespace dentwell {
namespace {

constexpr int kPageSize = 1024;
constexpr int kMostPages = 8;
constexpr int kGap = 1;        // pixels round each picture, so that filtering takes in no neighbour
constexpr int kShelfStep = 8;  // pixels
constexpr Pixel kClearWhite{255, 255, 255, 0};

Asset<Texture> NewPage() {
    Asset<Texture> page = MakeAsset<Texture>();
    page->SetBlank(glm::ivec2(kPageSize), kClearWhite);
    page->repeat = page->mipmaps = false;
    return page;
}

}  // namespace

Atlas& Atlas::Get() { return RunState<Atlas>(); }

std::size_t Atlas::KeyHash::operator()(const Key& key) const {
    std::size_t hash = key.source + static_cast<std::size_t>(key.kind);
    // Adding 0 turns -0 into +0: the two compare equal but differ in their bits, and equal keys
    // must hash alike.
    for (const float number : key.numbers) hash = hash * 1000003 + std::bit_cast<std::uint32_t>(number + 0.0f);
    return hash;
}

const Atlas::Entry& Atlas::White() {
    return Find({}, [] { return GlyphPicture{Bitmap({4, 4}, Pixel::From(kWhite))}; });
}

void Atlas::Trim() {
    if (pages > kMostPages) *this = Atlas();
}

const Asset<Texture>& Atlas::MakeNextPageAhead(bool levelComing) {
    // Without shelves the atlas counts as full, so a page is made at once; else the last shelf's
    // bottom must reach 512, or 256 with a level coming.
    const int filled = shelves.empty() ? kPageSize : shelves.back().next.y + shelves.back().height;
    if (!nextPage && filled >= kPageSize / (levelComing ? 4 : 2)) {
        nextPage = NewPage();
        Graphics::SendAhead(nextPage);
    }
    return nextPage;
}

const Atlas::Entry& Atlas::Add(const Key& key, const GlyphPicture& picture) {
    const glm::ivec2 size = picture.bitmap.size;
    Entry& entry = entries[key];
    // The entry is already stored, so an empty picture, or one over 1022 pixels on a side, is
    // remembered with a default entry.
    if (std::min(size.x, size.y) <= 0 || std::max(size.x, size.y) > kPageSize - 2 * kGap) return entry;

    Shelf& shelf = ShelfFor(size + 2 * kGap);
    const glm::ivec2 corner = shelf.next + kGap;
    shelf.next.x += size.x + 2 * kGap;
    shelf.page->Write(corner, picture.bitmap);
    constexpr float kTexel = 1.0f / kPageSize;
    return entry = {shelf.page, {Vec2(corner) * kTexel, Vec2(size) * kTexel}, {picture.corner, Vec2(size)}};
}

Atlas::Shelf& Atlas::ShelfFor(glm::ivec2 size) {
    // A padded height of 22 becomes 24 and goes on shelves 24 to 36 high; higher ones would waste
    // too much room.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    for (Shelf& shelf : shelves) {
        const bool snug = shelf.height >= height && shelf.height <= height * 3 / 2;
        if (snug && shelf.next.x + size.x <= kPageSize) return shelf;
    }
    const int bottom = shelves.empty() ? kPageSize : shelves.back().next.y + shelves.back().height;
    // Without shelves `bottom` is the whole page size, so this fails and `back()` is not called on
    // an empty list.
    if (bottom + height <= kPageSize) return shelves.emplace_back(Shelf{shelves.back().page, {0, bottom}, height});
    ++pages;
    return shelves.emplace_back(Shelf{nextPage ? std::exchange(nextPage, {}) : NewPage(), {0, 0}, height});
}

}  // namespace dentwell
