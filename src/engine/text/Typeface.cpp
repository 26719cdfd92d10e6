/*
 * Measures characters through HarfBuzz and turns glyph outlines into 8-bit coverage masks through
 * FreeType, both reading one copy of the font bytes. Measuring works in font units and yields ems,
 * so it does not depend on pixel size; rasterising sets the size on the shared face at each call,
 * then loads, renders and, if asked, strokes the outline. The face, the stroker and the kerning
 * cache change during calls, so calls on one typeface must not overlap.
 */
#include "engine/text/Typeface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace engine {
namespace {

// Characters are drawn one by one, so pairs are measured without ligatures.
constexpr std::array kNoLigatures = {
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    hb_feature_t{HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

template <auto release>
struct Releaser {
    void operator()(auto* object) const { release(object); }
};

using OwnedGlyph = std::unique_ptr<FT_GlyphRec, Releaser<FT_Done_Glyph>>;

// FreeType counts in 64ths of a pixel.
FT_Pos toFixed(float pixels) {
    // Rounds to the nearest 64th: 0.3 pixels is 19.2, so 19.
    return std::lround(pixels * 64);
}

// Runs a FreeType operation that replaces a glyph by a new one, or leaves it alone and fails.
bool convert(OwnedGlyph& glyph, auto operation) {
    // Ownership is given up during the call, because a successful operation frees the old glyph
    // and stores another pointer in `raw`. On failure `raw` still holds the old one, so taking it
    // back is right either way.
    FT_Glyph raw = glyph.release();
    const FT_Error error = operation(&raw);
    glyph.reset(raw);
    return error == 0;
}

GlyphMask toMask(OwnedGlyph glyph, float shift) {
    // The origin moves the outline before it is rendered, so a fraction of a pixel changes the
    // coverage and not just the position.
    FT_Vector origin{toFixed(shift), 0};
    if (!convert(glyph,
                 [&](FT_Glyph* g) { return FT_Glyph_To_Bitmap(g, FT_RENDER_MODE_NORMAL, &origin, 1); })) {
        return {};
    }
    // The cast holds only after a successful conversion, which leaves a bitmap glyph behind the
    // general pointer.
    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph.get());
    GlyphMask mask{
        drawn.left, drawn.top, static_cast<int>(drawn.bitmap.width), static_cast<int>(drawn.bitmap.rows), {}};
    for (int row = 0; row < mask.height; ++row) {
        // Rows are copied singly because the pitch may exceed the width; the mask has no padding,
        // so its index is y * width + x.
        const std::uint8_t* first = drawn.bitmap.buffer + row * drawn.bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), first, first + mask.width);
    }
    return mask;
}

// Adds `inner` to `outer`, whose bounds contain it.
void unite(GlyphMask& outer, const GlyphMask& inner) {
    // `top` counts upwards but rows run downwards, hence the swapped subtraction. With outer at
    // (-2, 12) and inner at (0, 10), inner starts at column 2, row 2.
    const int left = inner.left - outer.left;
    const int top = outer.top - inner.top;
    // A mask that sticks out would be written outside the buffer, so `outer` is then left as it
    // is.
    if (left < 0 || top < 0 || left + inner.width > outer.width || top + inner.height > outer.height) {
        return;
    }
    for (int y = 0; y < inner.height; ++y) {
        for (int x = 0; x < inner.width; ++x) {
            auto& coverage = outer.coverage[(top + y) * outer.width + left + x];
            // The sum is an int, so 200 + 100 is capped at 255 instead of wrapping to 44.
            coverage = std::min(255, coverage + inner.coverage[y * inner.width + x]);
        }
    }
}

}  // namespace

// FreeType draws; HarfBuzz measures, as only it reads the kerning tables of modern typefaces.
struct Typeface::Handles {
    // Neither library copies the bytes, so they come first and are destroyed last. The stroker
    // stands after the library for the same reason: it must be released before it.
    std::string bytes;
    std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>> library;
    FT_Face face = nullptr;  // Owned by the library.
    std::unique_ptr<FT_StrokerRec_, Releaser<FT_Stroker_Done>> stroker;
    std::unique_ptr<hb_font_t, Releaser<hb_font_destroy>> shaper;

    // A new HarfBuzz font is scaled to its units per em, so positions are font units: 1024 of 2048
    // is 0.5 em.
    float toEms(hb_position_t units) const { return static_cast<float>(units) / face->units_per_EM; }

    // Copies the glyph out of the face's slot, so one load can serve both the body and the stroke.
    // A null result makes `convert` fail.
    OwnedGlyph copyLoadedGlyph() const {
        FT_Glyph glyph = nullptr;
        FT_Get_Glyph(face->glyph, &glyph);
        return OwnedGlyph(glyph);
    }
};

std::unique_ptr<Typeface> Typeface::open(std::string bytes) {
    auto handles = std::make_unique<Handles>();
    handles->bytes = std::move(bytes);
    // Pointers into this string stay good, since only the pointer to the heap-allocated Handles is
    // moved later.
    const std::string& file = handles->bytes;

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        return nullptr;
    }
    // Handed over at once, so that each later failure frees the library and the face with it.
    handles->library.reset(library);
    FT_Stroker stroker = nullptr;
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.data()),
                           static_cast<FT_Long>(file.size()), 0, &handles->face) != 0 ||
        !FT_IS_SCALABLE(handles->face) || FT_Stroker_New(library, &stroker) != 0) {
        return nullptr;
    }
    handles->stroker.reset(stroker);

    hb_blob_t* blob = hb_blob_create(file.data(), file.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* face = hb_face_create(blob, 0);
    handles->shaper.reset(hb_font_create(face));
    // The font holds its own reference to the face, and the face to the blob; dropping ours leaves
    // the font to free both.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return std::unique_ptr<Typeface>(new Typeface(std::move(handles)));
}

Typeface::Typeface(std::unique_ptr<Handles> handles) : _handles(std::move(handles)) {}

Typeface::~Typeface() = default;

Glyph Typeface::glyph(char32_t character) {
    hb_codepoint_t index = 0;
    hb_font_get_nominal_glyph(_handles->shaper.get(), character, &index);
    return {this, index, _handles->toEms(hb_font_get_glyph_h_advance(_handles->shaper.get(), index))};
}

float Typeface::kerning(char32_t left, char32_t right) {
    // The left character fills the upper 32 bits, so "AV" and "VA" have separate entries. Pairs
    // without kerning are kept too, as 0.
    const auto [entry, isNew] = _kerning.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) {
        entry->second = measureKerning(left, right);
    }
    return entry->second;
}

float Typeface::measureKerning(char32_t left, char32_t right) {
    const std::array<std::uint32_t, 2> pair = {left, right};
    const std::unique_ptr<hb_buffer_t, Releaser<hb_buffer_destroy>> buffer(hb_buffer_create());
    hb_buffer_add_utf32(buffer.get(), pair.data(), pair.size(), 0, pair.size());
    // hb_shape does not guess direction or script, so they must be set before it.
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(_handles->shaper.get(), buffer.get(), kNoLigatures.data(), kNoLigatures.size());

    unsigned count = 0;
    const hb_glyph_position_t* placed = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // When the pair did not give two glyphs, the positions cannot be matched to the characters.
    if (count != pair.size()) {
        return 0;
    }
    // A typeface may kern by narrowing the first advance or by shifting the second glyph, so both
    // count. At 1000 units per em, 550 + 0 against a plain 600 gives -0.05.
    return _handles->toEms(placed[0].x_advance + placed[1].x_offset) - glyph(left).advance;
}

GlyphMask Typeface::rasterise(std::uint32_t index, const GlyphRaster& raster) {
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_SCALES, 0, 0, 0, 0};
    // The request takes 16.16 scales from font units to 64ths of a pixel, which allows fractional
    // sizes. For 32 pixels and 2048 units, 2048 / 2048 gives 1.0.
    size.width = size.height = FT_DivFix(toFixed(raster.size), _handles->face->units_per_EM);
    if (FT_Request_Size(_handles->face, &size) != 0 ||
        FT_Load_Glyph(_handles->face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return {};
    }
    GlyphMask body = toMask(_handles->copyLoadedGlyph(), raster.shift);
    if (raster.spread <= 0 || body.coverage.empty()) {
        return body;
    }

    // Stroking both sides and adding the body leaves no pinholes where a small counter closes up.
    FT_Stroker stroker = _handles->stroker.get();
    FT_Stroker_Set(stroker, toFixed(raster.spread), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    OwnedGlyph stroke = _handles->copyLoadedGlyph();
    if (!convert(stroke, [&](FT_Glyph* glyph) { return FT_Glyph_Stroke(glyph, stroker, 1); })) {
        return body;
    }
    // The same shift as for the body, or the two masks would not line up.
    GlyphMask grown = toMask(std::move(stroke), raster.shift);
    unite(grown, body);
    return grown;
}

}  // namespace engine
