#pragma once

#include <array>
#include <cstdint>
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

    bool operator==(const DrawList&) const = default;
};

}  // namespace engine
