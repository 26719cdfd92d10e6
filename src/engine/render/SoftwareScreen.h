#pragma once

#include <vector>

#include "engine/render/GlGraphics.h"

struct SDL_Rect;
struct SDL_Surface;

namespace engine {

class GlSurface;

/// Shows parts of a frame that the processor has drawn. A swap would send the whole frame to the display
/// server through a socket, however little has changed; this copies the parts into memory shared with it.
class SoftwareScreen {
public:
    explicit SoftwareScreen(const GlSurface& surface);

    /// Before each frame is drawn. False if the frame must be drawn whole and swapped: with a graphics card,
    /// or on a desktop that shares no such memory.
    bool prepare();
    void show(const std::vector<PixelRect>& parts);

private:
    void copy(const SDL_Rect& rect);

    const GlSurface& _surface;
    bool _usable;
    PixelSize _size;
    /// The window's own.
    SDL_Surface* _pixels = nullptr;
    /// Rows on their way from OpenGL to the window.
    std::vector<Image::Pixel> _band;
};

}  // namespace engine
