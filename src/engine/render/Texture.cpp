/*
 * Holds a picture's size, its pixels on the graphics device if there is one, and a revision number
 * that moves on when `setPixels` or `update` changes them.
 */
#include "engine/render/Texture.h"

namespace engine {
namespace {

std::uint64_t nextRevision() {
    static std::uint64_t last = 0;
    return ++last;
}

}  // namespace

Texture::Texture(Size size) : _size(size), _revision(nextRevision()) {}

Texture::Texture(const Image& image, Mipmaps mipmaps)
    : Texture(Size{static_cast<float>(image.width()), static_cast<float>(image.height())}) {
    setPixels(image, mipmaps);
}

void Texture::setPixels(const Image& image, Mipmaps mipmaps) {
    _device = graphics() ? graphics()->createTexture(image, mipmaps) : nullptr;
    // Without a device texture there is nothing to cover what lies behind.
    _opaque = _device && image.isOpaque();
    _revision = nextRevision();
}

void Texture::update(int x, int y, const Image& patch) {
    fillUnused(x, y, patch);
    _revision = nextRevision();
}

void Texture::fillUnused(int x, int y, const Image& patch) {
    if (_device) {
        _device->update(x, y, patch);
    }
    // A patch can only take opacity away; `setPixels` alone can bring it back.
    _opaque = _opaque && patch.isOpaque();
}

}  // namespace engine
