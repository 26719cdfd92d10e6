#pragma once

#include <optional>

#include "engine/base/Insets.h"
#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"

namespace engine {

struct PictureStyle {
    /// The borders that keep their size when the picture is stretched; by default the frame's own.
    std::optional<Insets> slice = std::nullopt;
    bool flippedY = false;
    Blend blend = Blend::Normal;
};

/// One picture: a whole texture, or a part of a sheet. It never changes, so any number of nodes may share it.
class SpriteFrame : public Ref {
public:
    /// In design units.
    struct Shape {
        Size size;
        /// Where the pixels lie: short of the size when trimmed, beyond it when a shadow overhangs.
        Rect content;
        TextureArea area;
        std::optional<Insets> slice = std::nullopt;
        /// Whether the middle slices repeat instead of stretching.
        bool tiled = false;
    };

    explicit SpriteFrame(Texture* texture);
    SpriteFrame(Texture* texture, const Shape& shape) : _texture(texture), _shape(shape) {}

    Texture* texture() const { return _texture; }
    Size size() const { return _shape.size; }

    /// Stretched over the rectangle, in nine slices if it has borders.
    void draw(Canvas& canvas, const Rect& rect, const DrawState& state, const PictureStyle& style = {}) const;

private:
    void drawSliced(Canvas& canvas, const Rect& rect, const DrawState& state, const Insets& slice,
                    Blend blend) const;

    Handle<Texture> _texture;
    Shape _shape;
};

}  // namespace engine
