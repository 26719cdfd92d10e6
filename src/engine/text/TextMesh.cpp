#include "engine/text/TextMesh.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

// A scaled node's glyphs are rasterised at one of these zooms, so that an animation makes few sets.
constexpr std::array kZooms = {0.5f, 1.0f, 1.5f, 2.0f, 3.0f};
// How far glyphs may be stretched before the next zoom is taken.
constexpr float kMaxStretch = 1.15f;
// Pixels to the em; larger text is stretched.
constexpr float kMaxRasterSize = 256;

// Below this many pixels to the em, starting each glyph on a whole pixel would space words unevenly.
constexpr float kSmallRasterSize = 40;
constexpr float kSmallTextPhases = 3;

float zoomFor(const Transform& transform) {
    const float scale = std::max(transform.xAxis.length(), transform.yAxis.length());
    const auto zoom = std::ranges::find_if(kZooms, [&](float step) { return scale <= step * kMaxStretch; });
    return zoom != kZooms.end() ? *zoom : kZooms.back();
}

float roundTo(float value, float stepsPerUnit) {
    return std::round(value * stepsPerUnit) / stepsPerUnit;
}

// Text that is neither scaled nor turned lands on whole pixels, where it is sharpest.
Transform snapped(Transform transform, float density) {
    if (transform.xAxis == Vec2{1, 0} && transform.yAxis == Vec2{0, 1}) {
        transform.offset = {roundTo(transform.offset.x, density), roundTo(transform.offset.y, density)};
    }
    return transform;
}

}  // namespace

void TextMesh::draw(Canvas& canvas, const DrawState& state, const TextLayout& layout,
                    const TextPaint& paint) {
    if (!graphics() || layout.glyphs().empty() || state.color.a == 0) {
        return;
    }
    const float density =
        std::min(pixelsPerUnit() * zoomFor(state.transform), kMaxRasterSize / layout.fontSize());
    if (density != _density || _atlasGeneration != glyphAtlas().generation()) {
        _density = density;
        build(layout, paint);
        if (_atlasGeneration != glyphAtlas().generation()) {
            // The atlas filled up half way through, which voided the first glyphs.
            build(layout, paint);
        }
    }
    const Transform transform = snapped(state.transform, pixelsPerUnit());
    // Outlines and shadows fade faster than the letters, or they would show through and muddy them.
    const Color backingTint = state.color * kWhite.withAlpha(state.color.a);
    for (const Piece& piece : _pieces) {
        const Color tint = piece.isBacking ? backingTint : state.color;
        canvas.draw(*glyphAtlas().texture(), piece.area, piece.bounds, {transform, tint * piece.color});
    }
}

void TextMesh::build(const TextLayout& layout, const TextPaint& paint) {
    _atlasGeneration = glyphAtlas().generation();
    _pieces.clear();
    // Coat by coat, so that no letter's outline covers its neighbour.
    if (paint.shadowDrop != 0) {
        addCoat(layout, {.color = paint.shadow, .spread = paint.outlineSpread, .drop = paint.shadowDrop});
    }
    if (paint.outlineSpread > 0) {
        addCoat(layout, {.color = paint.outline, .spread = paint.outlineSpread});
    }
    addCoat(layout, {.color = paint.fill, .gradient = paint.gradient, .isBacking = false});
}

void TextMesh::addCoat(const TextLayout& layout, const Coat& coat) {
    // Quarter pixels let fonts of nearly the same size or outline share their glyphs.
    constexpr float kRasterSteps = 4;
    GlyphAtlas& atlas = glyphAtlas();
    const float size = roundTo(layout.fontSize() * _density, kRasterSteps);
    const float spread = roundTo(coat.spread * size, kRasterSteps);
    const float drop = std::round(coat.drop * size);
    const float phases = size < kSmallRasterSize ? kSmallTextPhases : 1;
    for (const auto& [character, glyph, pen] : layout.glyphs()) {
        if (!glyph.typeface) {
            continue;
        }
        const float steps = std::round(pen.x * _density * phases);
        const Vec2 pixel{std::floor(steps / phases), std::round(pen.y * _density) - drop};
        const float shift = (steps - pixel.x * phases) / phases;

        const std::uint64_t generation = atlas.generation();
        const GlyphImage image =
            atlas.find({glyph.typeface, glyph.index, {size, spread, shift}, coat.gradient});
        if (atlas.generation() != generation) {
            _pieces.clear();
        }
        if (image.bounds.size.width > 0) {
            const Rect bounds{(pixel + image.bounds.origin) / _density, image.bounds.size / _density};
            _pieces.push_back({bounds, image.area, coat.color, coat.isBacking});
        }
    }
}

}  // namespace engine
