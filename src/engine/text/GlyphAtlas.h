#pragma once

#include <cstdint>
#include <unordered_map>

#include "engine/render/Canvas.h"
#include "engine/render/Texture.h"
#include "engine/text/ShelfPacker.h"
#include "engine/text/Typeface.h"

namespace engine {

struct TextGradient;

/// Everything that decides a glyph's pixels. Plain colours are not part of it: they tint a white shape.
struct GlyphKey {
    Typeface* typeface = nullptr;
    std::uint32_t index = 0;
    GlyphRaster raster;
    const TextGradient* gradient = nullptr;

    bool operator==(const GlyphKey&) const = default;
};

/// A glyph in the atlas. A blank one has no size.
struct GlyphImage {
    Rect bounds;  ///< In pixels from the pen, y up.
    TextureArea area;
};

/// The one texture that all text is drawn from. When it is full it starts afresh, so its size is
/// bounded however much different text is shown.
class GlyphAtlas {
public:
    GlyphAtlas();

    /// Rasterises the glyph unless it is there already.
    GlyphImage find(const GlyphKey& key);

    /// Null until a glyph has been asked for.
    Texture* texture() const { return _texture; }
    /// Changes when the images handed out so far become void; no two atlases share a value.
    std::uint64_t generation() const { return _generation; }

private:
    struct KeyHash {
        std::size_t operator()(const GlyphKey& key) const;
    };

    GlyphImage add(const GlyphKey& key);
    void startAfresh();

    Handle<Texture> _texture;
    ShelfPacker _packer{0};
    std::unordered_map<GlyphKey, GlyphImage, KeyHash> _images;
    std::uint64_t _generation = 0;
};

GlyphAtlas& glyphAtlas();

}  // namespace engine
