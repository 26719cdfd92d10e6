/*
 * Turns a picture and a target rectangle into textured quads on the canvas. `draw` uses one quad
 * when the picture has no borders or is shown at its own size, and otherwise passes on to
 * `drawSliced`. There each axis is cut by itself: `cutsOf` places four edges, `forEachSlice` walks
 * the gaps between them, and the two walks are nested to give the grid. Positions are in design
 * units from the rectangle's origin, and fractions are relative to the content, not to the full
 * size.
 */
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Along one axis, so that a damaged sheet or layout cannot ask for quads without end.
constexpr long kMostTiles = 512;

// One axis of a sliced picture, in design units from its left or bottom edge.
struct SlicedAxis {
    float length;
    float lowBorder;
    float highBorder;
    float contentLow;
    float contentHigh;
};

// An edge of a slice: where it is drawn, and how far through the content it lies, from 0 to 1.
struct Cut {
    float position;
    float fraction;
};

// Gives the content's low edge, the two border lines and the content's high edge, in that order.
std::array<Cut, 4> cutsOf(const SlicedAxis& axis, float drawnLength) {
    const float borders = axis.lowBorder + axis.highBorder;
    // Borders that do not fit shrink together: two of 10 drawn over a length of 10 are halved to 5
    // each, which leaves the middle no width.
    const float shrink = borders > drawnLength && borders > 0 ? drawnLength / borders : 1;
    const float middleLow = axis.lowBorder;
    const float middleHigh = std::max(middleLow, axis.length - axis.highBorder);
    const float drawnLow = axis.lowBorder * shrink;
    const float drawnHigh = drawnLength - axis.highBorder * shrink;

    // A middle of no width is one line of texels, which lies at both ends of the stretch.
    const auto cut = [&](float wanted, float drawnIfNoMiddle) {
        // Texels exist only within the content, so a border line in a trimmed margin moves to the
        // content's edge. With length 30, borders of 10 and content from 12 to 30, the low line
        // moves from 10 to 12, and the low slice gets no width. Drawn over 50, that edge lies at
        // 10 + 30 * 2 / 10 = 16.
        const float at = std::clamp(wanted, axis.contentLow, axis.contentHigh);
        const float fraction = (at - axis.contentLow) / (axis.contentHigh - axis.contentLow);
        // Content that overhangs the picture has a negative low edge, and so is drawn outside the
        // rectangle, scaled like the border.
        if (at < middleLow) {
            return Cut{at * shrink, fraction};
        }
        if (at > middleHigh) {
            return Cut{drawnHigh + (at - middleHigh) * shrink, fraction};
        }
        // Also keeps the division below from being zero by zero.
        if (middleLow == middleHigh) {
            return Cut{drawnIfNoMiddle, fraction};
        }
        return Cut{drawnLow + (drawnHigh - drawnLow) * (at - middleLow) / (middleHigh - middleLow), fraction};
    };
    return {cut(axis.contentLow, drawnLow), cut(middleLow, drawnLow), cut(middleHigh, drawnHigh),
            cut(axis.contentHigh, drawnHigh)};
}

// Visits the two edges of each slice. A tiled middle repeats the whole number of times that fits best.
template <class Visit>
void forEachSlice(const SlicedAxis& axis, float drawnLength, bool tiled, const Visit& visit) {
    const auto [start, low, high, end] = cutsOf(axis, drawnLength);
    const float tile = axis.length - axis.lowBorder - axis.highBorder;
    const float middle = high.position - low.position;
    // A middle of 95 with a tile of 30 gives 3 copies, each stretched to about 31.7. At least one
    // is visited, even if the middle has shrunk to nothing.
    const long count = tiled && tile > 0 ? std::clamp(std::lround(middle / tile), 1L, kMostTiles) : 1;
    // Neighbouring copies compute their common edge from the same index, so rounding cannot open a
    // gap between them.
    const auto edge = [count, from = low.position, to = high.position](long index) {
        return std::lerp(from, to, static_cast<float>(index) / count);
    };
    visit(start, low);
    for (long index = 0; index < count; ++index) {
        visit(Cut{edge(index), low.fraction}, Cut{edge(index + 1), high.fraction});
    }
    visit(high, end);
}

float between(float from, float to, const Cut& cut) {
    return from + (to - from) * cut.fraction;
}

// Maps y to bottom + top - y: in a rectangle from 10 to 30, 10 becomes 30 and the middle, 20,
// stays.
Transform upsideDownWithin(const Rect& rect) {
    return {{1, 0}, {0, -1}, {0, rect.bottom() + rect.top()}};
}

}  // namespace

SpriteFrame::SpriteFrame(Texture* texture)
    : SpriteFrame(texture, {.size = texture->size(), .content = {{}, texture->size()}, .area = {}}) {}

void SpriteFrame::draw(Canvas& canvas, const Rect& rect, const DrawState& state,
                       const PictureStyle& style) const {
    const Rect& content = _shape.content;
    // `cutsOf` divides by the content's length, so empty content must stop here.
    if (content.size.width <= 0 || content.size.height <= 0) {
        return;
    }
    DrawState placed = state;
    if (style.flippedY) {
        placed.transform = state.transform * upsideDownWithin(rect);
    }
    const std::optional<Insets>& slice = style.slice ? style.slice : _shape.slice;
    if (slice && rect.size != _shape.size) {
        drawSliced(canvas, rect, placed, *slice, style.blend);
        return;
    }
    const Vec2 stretch{rect.size.width / _shape.size.width, rect.size.height / _shape.size.height};
    const Rect drawn{rect.origin + Vec2{content.left() * stretch.x, content.bottom() * stretch.y},
                     {content.size.width * stretch.x, content.size.height * stretch.y}};
    canvas.draw(*_texture, _shape.area, drawn, placed, style.blend);
}

void SpriteFrame::drawSliced(Canvas& canvas, const Rect& rect, const DrawState& state, const Insets& slice,
                             Blend blend) const {
    const Size size = _shape.size;
    const Rect& content = _shape.content;
    const TextureArea& whole = _shape.area;
    const SlicedAxis across{size.width, slice.left, slice.right, content.left(), content.right()};
    const SlicedAxis upward{size.height, slice.bottom, slice.top, content.bottom(), content.top()};
    const bool squeezed = rect.size.width < size.width || rect.size.height < size.height;
    forEachSlice(upward, rect.size.height, _shape.tiled, [&](const Cut& bottom, const Cut& top) {
        forEachSlice(across, rect.size.width, _shape.tiled, [&](const Cut& left, const Cut& right) {
            // An area lists left, top, right and bottom. Fractions grow upwards from the content's
            // bottom, so the vertical ones run from `whole.bottom` to `whole.top`.
            const TextureArea area{
                between(whole.left, whole.right, left), between(whole.bottom, whole.top, top),
                between(whole.left, whole.right, right), between(whole.bottom, whole.top, bottom), squeezed};
            const Rect piece{rect.origin + Vec2{left.position, bottom.position},
                             {right.position - left.position, top.position - bottom.position}};
            canvas.draw(*_texture, area, piece, state, blend);
        });
    });
}

}  // namespace engine
