#pragma once

#include <functional>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/ui/font.h"

namespace dentwell {

/// Glyphs and the corners of shapes, drawn once at the size they are shown and packed into a few textures, so that a
/// whole screen takes a handful of draw calls.
class Atlas {
public:
    /// No picture is to be larger.
    static constexpr int kLargestPicture = 480;

    struct Entry {
        Asset<Texture> page;  // empty for a picture without pixels
        Rect uv;
        Rect pixels;  // placed by the picture's `corner`
    };

    enum class Kind { White, Glyph, GlyphDistances, Shape };

    struct Key {
        Kind kind = Kind::White;
        std::size_t source = 0;
        std::array<float, 8> numbers{};

        bool operator==(const Key&) const = default;
    };

    static Atlas& Get();

    template <class Draw>
    const Entry& Find(const Key& key, const Draw& draw) {
        const auto found = entries.find(key);
        return found != entries.end() ? found->second : Add(key, draw());
    }
    const Entry& White();
    /// How many pictures it holds.
    std::size_t Count() const { return entries.size(); }
    /// Starts afresh when it has grown large, as it does while a window is being resized. Only between frames.
    void Trim();
    /// For a level's first picture: once the page being filled is half full, makes the next one and sends it to the
    /// GPU, clear, so that the letters that need a new page in play find one there. A page made on the spot is four
    /// megabytes to fill and send in the frame that first shows them. Gives the page that waits, if any.
    /// `levelComing` is for the frames before a level's first picture, whose letters, its signs' and its screens',
    /// take up more than half a page: then a page a quarter full has the next made too.
    const Asset<Texture>& MakeNextPageAhead(bool levelComing = false);

private:
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    /// A row of pictures of about one height.
    struct Shelf {
        Asset<Texture> page;
        glm::ivec2 next;
        int height = 0;
    };

    const Entry& Add(const Key& key, const GlyphPicture& picture);
    Shelf& ShelfFor(glm::ivec2 size);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<Shelf> shelves;
    Asset<Texture> nextPage;  // made ahead, and empty once taken
    int pages = 0;
};

}  // namespace dentwell
