#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Graphics.h"

namespace engine {

/// A picture that can be drawn. Its size is in design units, whatever the number of its pixels, of which no
/// copy is kept in memory.
class Texture : public Ref {
public:
    /// Without pixels as yet.
    explicit Texture(Size size);
    /// One design unit for each pixel.
    explicit Texture(const Image& image, Mipmaps mipmaps = Mipmaps::No);

    Size size() const { return _size; }

    void setPixels(const Image& image, Mipmaps mipmaps);
    /// Overwrites the pixels from (x, y), counted from the top left. Not for a texture with mipmaps.
    void update(int x, int y, const Image& patch);
    /// As update, into pixels that nothing has been drawn from, whose border stays as clear as they were:
    /// what is drawn from the rest looks the same, so the revision stays.
    void fillUnused(int x, int y, const Image& patch);

    bool isOpaque() const { return _opaque; }
    /// Differs for any two textures, and for one texture before and after pixels that may have been drawn
    /// from change.
    std::uint64_t revision() const { return _revision; }
    const DeviceTexture* deviceTexture() const { return _device.get(); }

private:
    Size _size;
    std::unique_ptr<DeviceTexture> _device;
    std::uint64_t _revision;
    bool _opaque = false;
};

}  // namespace engine
