#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/Canvas.h"

namespace engine {

class TextLayout;
struct TextGradient;
struct TextPaint;

/// The quads of a laid-out text, made when it is first drawn and kept while they stay good.
class TextMesh {
public:
    /// To be called when the layout or the paint has changed.
    void invalidate() { _density = 0; }

    void draw(Canvas& canvas, const DrawState& state, const TextLayout& layout, const TextPaint& paint);

private:
    struct Piece {
        Rect bounds;  ///< In the text's own space.
        TextureArea area;
        Color color;
        bool isBacking = false;
    };
    /// One pass over the glyphs. Lengths are ems.
    struct Coat {
        Color color;
        const TextGradient* gradient = nullptr;
        float spread = 0;
        float drop = 0;
        bool isBacking = true;  ///< Lies behind the letters.
    };

    void build(const TextLayout& layout, const TextPaint& paint);
    void addCoat(const TextLayout& layout, const Coat& coat);

    std::vector<Piece> _pieces;
    float _density = 0;  ///< Glyph pixels in a unit of the text's space.
    std::uint64_t _atlasGeneration = 0;
};

}  // namespace engine
