#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

class Texture;

/// Position in design units, texture coordinates from the top left, premultiplied colour.
struct Vertex {
    float x = 0;
    float y = 0;
    float u = 0;
    float v = 0;
    std::array<std::uint8_t, 4> color{};

    bool operator==(const Vertex&) const = default;
};

/// Bottom left, bottom right, top left, top right.
using Quad = std::array<Vertex, 4>;

/// In design units.
struct Scissor {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool operator==(const Scissor&) const = default;
};

inline Scissor boundsOf(const Quad& quad) {
    const auto& [a, b, c, d] = quad;
    return {
        std::min(std::min(a.x, b.x), std::min(c.x, d.x)), std::min(std::min(a.y, b.y), std::min(c.y, d.y)),
        std::max(std::max(a.x, b.x), std::max(c.x, d.x)), std::max(std::max(a.y, b.y), std::max(c.y, d.y))};
}

inline Scissor intersection(const Scissor& a, const Scissor& b) {
    return {std::max(a.left, b.left), std::max(a.bottom, b.bottom), std::min(a.right, b.right),
            std::min(a.top, b.top)};
}

inline bool isEmpty(const Scissor& box) {
    return !(box.left < box.right && box.bottom < box.top);
}

inline Scissor widened(const Scissor& box, float margin) {
    return {box.left - margin, box.bottom - margin, box.right + margin, box.top + margin};
}

inline bool overlap(const Scissor& a, const Scissor& b) {
    return !isEmpty(intersection(a, b));
}

/// Each level of nested masks owns one bit of the stencil buffer.
struct StencilState {
    /// Colour is drawn where the `tested` bits equal those of `value`.
    std::uint8_t tested = 0;
    /// When not 0, these bits are set from `value` instead of drawing colour.
    std::uint8_t written = 0;
    std::uint8_t value = 0;
    /// Only texels more opaque than this write; negative for all of them.
    float alphaThreshold = -1;

    bool operator==(const StencilState&) const = default;
};

/// All that quads must have in common to share a draw call.
struct BatchState {
    /// Null for plain colour.
    const Texture* texture = nullptr;
    /// So that a frame differs from the last when only the pixels of a texture do.
    std::uint64_t textureRevision = 0;
    bool blended = true;
    bool mipmapped = true;
    Scissor scissor;
    StencilState stencil;

    bool operator==(const BatchState&) const = default;
};

struct Batch {
    BatchState state;
    int firstQuad = 0;
    int quadCount = 0;

    bool operator==(const Batch&) const = default;
};

/// One frame, as the Canvas hands it to a backend.
struct DrawList {
    /// What 16-bit indices can address.
    static constexpr int kMaxQuadsPerBatch = 16384;

    float width = 0;
    float height = 0;
    std::vector<Quad> quads;
    std::vector<Batch> batches;

    Scissor screen() const { return {0, 0, width, height}; }
    std::span<const Quad> quadsOf(const Batch& batch) const {
        return std::span(quads).subspan(batch.firstQuad, batch.quadCount);
    }

    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
