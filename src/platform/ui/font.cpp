/*
 * Turns font files into placed glyphs and pictures of them: HarfBuzz chooses and places the
 * glyphs, FreeType draws them. `OnLoaded` must have opened the `Face` before anything is shaped or
 * drawn; the glyph ids from `Shape` are then what `Draw` and `DrawDistances` take. Shaping
 * measures in ems and drawing in pixels, so one shaped text serves every size. The const methods
 * still write to the face's one buffer and one glyph slot, so calls on the same font must not
 * overlap.
 */
#include "platform/ui/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include "platform/content/content_files.h"
#include "platform/core/hook.h"
#include "platform/core/text.h"
#include "platform/prelude.h"
#include "platform/render/distance_field.h"
#include "platform/scene/engine.h"
#include "platform/ui/utf8.h"

namespace dentwell {
namespace {

namespace fs = std::filesystem;

constexpr float kSubpixels = 64;  // FreeType's lengths are in 64ths

// Indexes what lies under each data folder's `fonts` by bare file name. `emplace` keeps the first
// entry, so an earlier folder wins over a later one. A folder that cannot be opened gives the end
// iterator and is passed over.
struct SystemFonts {
    SystemFonts() {
        const char* folders = std::getenv("XDG_DATA_DIRS");
        for (const std::string_view folder :
             Split(folders && *folders ? folders : "/usr/local/share:/usr/share", ':')) {
            std::error_code error;
            fs::recursive_directory_iterator entry(fs::path(folder) / "fonts", error);
            for (; entry != fs::recursive_directory_iterator(); entry.increment(error)) {
                byName.emplace(entry->path().filename(), entry->path());
            }
        }
    }

    std::map<std::string, fs::path> byName;
};

// The content's own file wins, and the installed fonts are asked for only when it has none.
fs::path LocateFont(const std::string& file) {
    if (const auto own = Content::Locate("fonts/" + file)) return *own;
    const auto& installed = RunState<SystemFonts>().byName;
    const auto found = installed.find(file);
    if (found == installed.end()) throw FatalError("The font {} is not installed: see packages.txt.", file);
    return found->second;
}

GlyphPicture PictureOf(const FT_Bitmap& source, int left, int top) {
    const glm::ivec2 size(source.width, source.rows);
    GlyphPicture picture{Bitmap(size), Vec2(left, top - size.y)};
    for (int y = 0; y < size.y; ++y) {
        // FreeType's rows run from the top and ours from the bottom: of 10 rows, y = 0 reads row
        // 9. Rows are `pitch` bytes apart, which can be more than the width. The corner is
        // likewise the bottom one: a top of 8 with 10 rows gives -2, below the baseline.
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(size.y - 1 - y) * source.pitch;
        for (int x = 0; x < size.x; ++x) picture.bitmap.At(x, y) = {255, 255, 255, row[x]};
    }
    return picture;
}

Asset<Font> ThemeFont(std::string_view path) {
    Asset<Font> font = Resources::Load<Font>(path);
    if (!font) throw FatalError("The content has no font {}.", path);
    return font;
}

/// Loaded at the start, so that a missing font is told before a window full of nothing.
void CheckFonts() {
    if (!Engine::Options().firstScene.empty()) Resources::LoadAll<Font>("ui/fonts");
}

const Hook kCheck{Phase::EngineStart, "fonts", &CheckFonts, -200};
const Registered<Font> kTypes;

}  // namespace

// Both libraries read the same file, so a glyph id from the shaper names the same outline in
// FreeType. It owns raw handles, hence no copying.
struct Font::Face {
    explicit Face(const fs::path& path) {
        if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, path.c_str(), 0, &outlines) != 0) {
            FT_Done_FreeType(library);
            throw FatalError("The font {} cannot be read.", path.string());
        }
        hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
        hb_face_t* tables = hb_face_create(blob, 0);
        shaper = hb_font_create(tables);
        // These only drop our references: the font keeps its face, and the face its blob.
        hb_face_destroy(tables);
        hb_blob_destroy(blob);
    }
    ~Face() {
        hb_buffer_destroy(buffer);
        hb_font_destroy(shaper);
        // Closes `outlines` too, as a library frees the faces opened from it.
        FT_Done_FreeType(library);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float Ems(int units) const { return static_cast<float>(units) / static_cast<float>(outlines->units_per_EM); }

    // Overwrites the face's only glyph slot. Without hinting the outline keeps its proportions at
    // every size, in step with the advances in ems; without embedded bitmaps there is an outline
    // to stroke.
    bool Load(unsigned glyph, float emPixels) const {
        return FT_Set_Char_Size(outlines, 0, RoundToInt(emPixels * kSubpixels), 0, 0) == 0 &&
               FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
    }

    FT_Library library = nullptr;
    FT_Face outlines = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
};

Asset<Font> Font::Body() { return ThemeFont("ui/fonts/body"); }
Asset<Font> Font::Icons() { return ThemeFont("ui/fonts/icons"); }

void Font::Describe(Fields& fields) {
    fields.Required("file", file);
    fields.Optional("bold", bold);
}

void Font::OnLoaded() {
    face = std::make_shared<Face>(LocateFont(file));
    id = std::hash<std::string>()(file);
    ascent = face->Ems(face->outlines->ascender);
    // The descender is negative below the baseline, so subtracting adds it: 1900 and -500 at 2000
    // units per em make 1.2.
    lineHeight = face->Ems(face->outlines->ascender - face->outlines->descender);
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view letters) const {
    hb_buffer_t* buffer = face->buffer;
    // After shaping, the buffer holds glyphs, and the direction and script of that text. Both must
    // go before new letters are added, as the guess below fills in only what is unset.
    hb_buffer_clear_contents(buffer);
    const int length = static_cast<int>(letters.size());
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(letters.data()), length, 0, length);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(face->shaper, buffer, nullptr, 0);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, &count);
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        // By now `codepoint` is a glyph id, not a character, and `cluster` the index in `letters`
        // that it came from. A ligature makes fewer glyphs than letters.
        glyphs.push_back({infos[i].codepoint, infos[i].cluster, face->Ems(places[i].x_advance),
                          Vec2(face->Ems(places[i].x_offset), face->Ems(places[i].y_offset))});
    }
    return glyphs;
}

// Relies on a font that has ligatures for its names: a name that shapes to one glyph is found, one
// that stays separate letters gives 0, the missing glyph. A single byte is refused, since any
// plain letter would pass as a name.
unsigned Font::GlyphNamed(std::string_view name) const {
    const std::vector<ShapedGlyph> glyphs = Shape(DecodeUtf8(name));
    return name.size() > 1 && glyphs.size() == 1 ? glyphs.front().id : 0;
}

GlyphPicture Font::Draw(unsigned glyph, float emPixels, float grow) const {
    FT_Glyph shape = nullptr;
    if (!face->Load(glyph, emPixels) || FT_Get_Glyph(face->outlines->glyph, &shape) != 0) return {};
    if (FT_Stroker stroker = nullptr; grow > 0 && FT_Stroker_New(face->library, &stroker) == 0) {
        FT_Stroker_Set(stroker, RoundToInt(grow * kSubpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        // Replaces `shape` with its outer border and frees the old one, so the glyph grows by
        // `grow` pixels on each side.
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    GlyphPicture picture;
    // On success the outline is freed and `shape` becomes the bitmap glyph, hence the cast; on
    // failure it is still the outline. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
        picture = PictureOf(drawn->bitmap, drawn->left, drawn->top);
    }
    FT_Done_Glyph(shape);
    return picture;
}

GlyphPicture Font::DrawDistances(unsigned glyph, float emPixels) const {
    // FreeType reuses this slot for each load, so the pointer taken here shows the new glyph after
    // `Load`. A glyph without ink, such as a space, has no width and gives an empty picture.
    FT_GlyphSlot slot = face->outlines->glyph;
    if (!face->Load(glyph, emPixels) || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 || slot->bitmap.width == 0) {
        return {};
    }
    // From the coverage, which is many times quicker than from the curves, and by our own sweep, which is many times
    // quicker than FreeType's: a level's signs and posters need dozens of letters in its first frame.
    const GlyphPicture coverage = PictureOf(slot->bitmap, slot->bitmap_left, slot->bitmap_top);
    return {DistanceField(coverage.bitmap, kDistanceSpread), coverage.corner - Vec2(kDistanceSpread)};
}

}  // namespace dentwell
