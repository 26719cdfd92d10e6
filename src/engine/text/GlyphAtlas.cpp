#include "engine/text/GlyphAtlas.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/text/Font.h"

namespace engine {
namespace {

// Clear pixels round each glyph. They are drawn with it, so that its edge fades out when filtered.
constexpr int kMargin = 1;

Image paint(const GlyphMask& mask, const GlyphKey& key) {
    Image image({mask.width + 2 * kMargin, mask.height + 2 * kMargin});
    for (int y = 0; y < mask.height; ++y) {
        const float height = (static_cast<float>(mask.top - y) - 0.5f) / key.raster.size;
        const Color color = key.gradient ? key.gradient->at(height) : kWhite;
        for (int x = 0; x < mask.width; ++x) {
            const std::uint8_t coverage = mask.coverage[y * mask.width + x];
            const Color pixel = color * Color{coverage, coverage, coverage, coverage};
            image.at(x + kMargin, y + kMargin) = {pixel.r, pixel.g, pixel.b, pixel.a};
        }
    }
    return image;
}

// Room for about as much text whatever the size of the window.
int wantedSide() {
    constexpr float kSideInUnits = 896;
    constexpr float kLargestSide = 2048;
    return static_cast<int>(std::clamp(kSideInUnits * pixelsPerUnit(), kSideInUnits, kLargestSide));
}

TextureArea areaOf(ShelfPacker::Place place, const Image& image, int side) {
    const auto fraction = [side](int pixels) {
        return static_cast<float>(pixels) / static_cast<float>(side);
    };
    return {fraction(place.x), fraction(place.y), fraction(place.x + image.width()),
            fraction(place.y + image.height())};
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const GlyphKey& key) const {
    constexpr std::size_t kPrime = 1'000'003;
    std::size_t hash = key.index;
    for (const float length : {key.raster.size, key.raster.spread, key.raster.shift}) {
        hash = hash * kPrime + static_cast<std::size_t>(length * 4);
    }
    return hash;
}

GlyphAtlas::GlyphAtlas() {
    startAfresh();
}

GlyphImage GlyphAtlas::find(const GlyphKey& key) {
    if (const auto known = _images.find(key); known != _images.end()) {
        return known->second;
    }
    const GlyphImage image = add(key);
    _images.emplace(key, image);
    return image;
}

GlyphImage GlyphAtlas::add(const GlyphKey& key) {
    const GlyphMask mask = key.typeface->rasterise(key.index, key.raster);
    if (mask.coverage.empty()) {
        return {};
    }
    const Image image = paint(mask, key);
    auto place = _packer.reserve(image.width(), image.height());
    if (!place) {
        if (_texture) {
            startAfresh();
        }
        _packer = ShelfPacker(wantedSide());
        place = _packer.reserve(image.width(), image.height());
    }
    if (!place) {
        return {};
    }
    if (!_texture) {
        _texture = create<Texture>(Image({_packer.side(), _packer.side()}));
    }
    // A new place, and a clear margin for the filtering of its neighbours: the text drawn so far, even in
    // this frame, looks the same, and a frame that only adds glyphs redraws only them.
    _texture->fillUnused(place->x, place->y, image);
    const Vec2 corner{float(mask.left - kMargin), float(mask.top - mask.height - kMargin)};
    return {{corner, {float(image.width()), float(image.height())}}, areaOf(*place, image, _packer.side())};
}

void GlyphAtlas::startAfresh() {
    static std::uint64_t generations = 0;
    _generation = ++generations;
    // The old pixels are not overwritten, as the canvas may hold text drawn from them in this frame.
    _texture = nullptr;
    _images.clear();
}

}  // namespace engine
