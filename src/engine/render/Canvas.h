#pragma once

#include <functional>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture;

enum class Blend { Normal, Additive };

/// A part of a texture, in fractions of its size from the top left corner.
struct TextureArea {
    float left = 0;
    float top = 0;
    float right = 1;
    float bottom = 1;
    /// Drawn shorter along one axis only, so that the mipmap chosen for that would blur the other.
    bool squeezed = false;
};

struct MaskRule {
    /// The content shows outside the mask instead of inside.
    bool inverted = false;
    /// Only what is more opaque than this (0 to 1) belongs to the mask; negative for whole rectangles.
    float alphaThreshold = -1;
};

/// What nodes draw into. It gathers a frame's quads, one batch for each run that shares a texture and a
/// clip. Rectangles are in the node's own space.
class Canvas {
public:
    /// Forgets the last frame. `size` is the screen in design units.
    void begin(Size size);
    const DrawList& drawList() const { return _list; }

    void fill(const Rect& rect, const DrawState& state);
    void draw(Texture& texture, const TextureArea& area, const Rect& rect, const DrawState& state,
              Blend blend = Blend::Normal);

    /// What `content` draws shows only in the upright box around the rectangle.
    void clipToRect(const Rect& rect, const Transform& transform, const std::function<void()>& content);
    /// What `content` draws shows only where `mask` draws. Masks nest eight deep; further ones do not clip.
    void clipToMask(const MaskRule& rule, const std::function<void()>& mask,
                    const std::function<void()>& content);

private:
    using Rgba = std::array<std::uint8_t, 4>;

    void add(Texture* texture, const TextureArea& area, const Rect& rect, const Transform& transform,
             Rgba color);
    void append(const Quad& quad, const BatchState& state);

    DrawList _list;
    Scissor _scissor;
    StencilState _stencil;
    /// The batches point into these.
    std::vector<Handle<Ref>> _textures;
};

}  // namespace engine
