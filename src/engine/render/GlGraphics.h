#pragma once

#include <memory>

#include "engine/render/DrawList.h"
#include "engine/render/GlProgram.h"
#include "engine/render/Graphics.h"

namespace engine {

/// A rectangle of the screen's pixels, from the bottom left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    PixelSize size;
};

/// Draws with OpenGL ES 2, in a context that is current for as long as this exists.
class GlGraphics final : public Graphics {
public:
    GlGraphics();

    const PixelRect& viewport() const { return _viewport; }
    void setViewport(const PixelRect& viewport) { _viewport = viewport; }

    PixelSize viewportSize() const override { return _viewport.size; }
    std::unique_ptr<DeviceTexture> createTexture(const Image& image, Mipmaps mipmaps) override;
    void draw(const DrawList& list) override;

    /// Draws only that area, widened to whole pixels, and returns those.
    PixelRect drawArea(const DrawList& list, const Scissor& area);

    /// What `draw` left in the viewport.
    Image readPixels() const;

private:
    void drawBatches(const DrawList& list, const Scissor& clip);
    const GlProgram& programFor(const BatchState& state) const;
    PixelRect toPixels(const Scissor& box, const DrawList& list) const;

    GlProgram _plain{GlProgram::Kind::Plain};
    GlProgram _textured{GlProgram::Kind::Textured};
    GlProgram _mask{GlProgram::Kind::Mask};
    PixelRect _viewport;
    int _maxTextureSide = 0;
    bool _canMipmapAnySize = false;
    /// Tells the textures that their context still exists.
    std::shared_ptr<void> _alive = std::make_shared<bool>();
};

}  // namespace engine
