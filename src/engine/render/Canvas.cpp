/*
 * Turns the drawing calls of one frame into quads and batches. Each visible rectangle passes
 * through add, which transforms it and settles its state, and then append, which extends the last
 * batch or opens a new one. The clip functions swap the current scissor or stencil only while
 * their callbacks run, and quads added meanwhile carry that state. Nothing is reordered, so later
 * quads paint over earlier ones.
 */
#include "engine/render/Canvas.h"

#include <bit>

#include "engine/render/Texture.h"

namespace engine {
namespace {

constexpr int kStencilBits = 8;
constexpr std::size_t kAlpha = 3;

// With premultiplied colours, alpha 0 hides nothing behind: adding needs no batch of its own.
std::array<std::uint8_t, 4> premultiplied(Color color, Blend blend = Blend::Normal) {
    const Color scaled = color * Color{color.a, color.a, color.a};
    return {scaled.r, scaled.g, scaled.b, blend == Blend::Additive ? std::uint8_t{0} : color.a};
}

}  // namespace

void Canvas::begin(Size size) {
    _list.width = size.width;
    _list.height = size.height;
    _list.quads.clear();
    _list.batches.clear();
    // Released after the batches are cleared, as those point into the textures.
    _textures.clear();
    _scissor = {0, 0, size.width, size.height};
}

void Canvas::fill(const Rect& rect, const DrawState& state) {
    if (state.color.a > 0) {
        add(nullptr, {}, rect, state.transform, premultiplied(state.color));
    }
}

void Canvas::draw(Texture& texture, const TextureArea& area, const Rect& rect, const DrawState& state,
                  Blend blend) {
    add(&texture, area, rect, state.transform, premultiplied(state.color, blend));
}

void Canvas::clipToRect(const Rect& rect, const Transform& transform, const std::function<void()>& content) {
    const Rect box = transform.apply(rect);
    const Scissor outer = _scissor;
    // Nested clips can only shrink: an outer range of 0 to 100 and a box of 50 to 150 leave 50 to
    // 100.
    _scissor = intersection(outer, {box.left(), box.bottom(), box.right(), box.top()});
    if (!isEmpty(_scissor)) {
        content();
    }
    _scissor = outer;
}

void Canvas::clipToMask(const MaskRule& rule, const std::function<void()>& mask,
                        const std::function<void()>& content) {
    const StencilState outer = _stencil;
    // Levels take bits from the lowest up, so the count of tested bits is the next free one:
    // tested 0b011 gives level 2 and bit 0b100. With no bit left, or inside a mask's own drawing,
    // the content runs unclipped.
    const int level = std::popcount(outer.tested);
    if (level == kStencilBits || outer.written != 0) {
        content();
        return;
    }
    const auto bit = static_cast<std::uint8_t>(1U << level);

    const std::size_t maskStart = _list.quads.size();
    _stencil = {.written = bit, .value = bit, .alphaThreshold = rule.alphaThreshold};
    mask();
    const std::size_t maskEnd = _list.quads.size();

    // With outer tested and value both 1 and bit 2, tested becomes 3, and value 3, or 1 if
    // inverted. Testing the outer bits too keeps the content inside every enclosing mask.
    _stencil = {.tested = static_cast<std::uint8_t>(outer.tested | bit),
                .value = static_cast<std::uint8_t>(rule.inverted ? outer.value : outer.value | bit)};
    content();
    _stencil = outer;

    // Wiping just the mask's quads is far cheaper than clearing the whole buffer for each avatar in a list.
    for (std::size_t index = maskStart; index < maskEnd; ++index) {
        // Value 0 clears the bit so that the next mask at this level can reuse it. Having no
        // texture, the quad wipes its whole rectangle.
        append(Quad(_list.quads[index]), {.scissor = _scissor, .stencil = {.written = bit}});
    }
}

void Canvas::add(Texture* texture, const TextureArea& area, const Rect& rect, const Transform& transform,
                 Rgba color) {
    const auto vertex = [&](float x, float y, float u, float v) {
        const Vec2 point = transform.apply(Vec2{x, y});
        return Vertex{point.x, point.y, u, v, color};
    };
    const Quad quad{vertex(rect.left(), rect.bottom(), area.left, area.bottom),
                    vertex(rect.right(), rect.bottom(), area.right, area.bottom),
                    vertex(rect.left(), rect.top(), area.left, area.top),
                    vertex(rect.right(), rect.top(), area.right, area.top)};
    if (!overlap(boundsOf(quad), _scissor)) {
        return;
    }
    // Additive colours have alpha 0, so they are always blended.
    const bool opaque = color[kAlpha] == kOpaque && (!texture || texture->isOpaque());
    BatchState state{
        .blended = !opaque, .mipmapped = !area.squeezed, .scissor = _scissor, .stencil = _stencil};
    if (texture) {
        state.texture = texture;
        state.textureRevision = texture->revision();
        if (_textures.empty() || _textures.back().get() != texture) {
            _textures.emplace_back(texture);
        }
    }
    append(quad, state);
}

void Canvas::append(const Quad& quad, const BatchState& state) {
    std::vector<Batch>& batches = _list.batches;
    // Only the last batch is extended; joining an earlier one would change the painting order.
    if (batches.empty() || batches.back().state != state ||
        batches.back().quadCount == DrawList::kMaxQuadsPerBatch) {
        batches.push_back({state, static_cast<int>(_list.quads.size()), 0});
    }
    ++batches.back().quadCount;
    _list.quads.push_back(quad);
}

}  // namespace engine
