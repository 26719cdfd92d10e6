#include "engine/render/SoftwareScreen.h"

#include <string_view>
#include <utility>

#include <GLES2/gl2ext.h>

#include "engine/render/GlSurface.h"

namespace engine {
namespace {

bool isDrawnByProcessor() {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view renderer = name ? name : "";
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

bool isBgra(const SDL_Surface& pixels) {
    return pixels.format->format == SDL_PIXELFORMAT_XRGB8888 ||
           pixels.format->format == SDL_PIXELFORMAT_ARGB8888;
}

}  // namespace

SoftwareScreen::SoftwareScreen(const GlSurface& surface)
    : _surface(surface), _usable(isDrawnByProcessor()), _size(surface.sizeInPixels()) {
    // Or SDL would show the pixels through a renderer of its own.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_OVERRIDE);
}

bool SoftwareScreen::prepare() {
    if (!_usable) {
        return false;
    }
    if (const PixelSize size = _surface.sizeInPixels(); std::exchange(_size, size) != size) {
        // Mesa learns a window's new size at a swap.
        SDL_GL_SwapWindow(_surface.window());
    }
    _pixels = SDL_GetWindowSurface(_surface.window());
    _usable = _pixels && isBgra(*_pixels) && PixelSize{_pixels->w, _pixels->h} == _size;
    return _usable;
}

void SoftwareScreen::show(const std::vector<PixelRect>& parts) {
    std::vector<SDL_Rect> rects;
    for (const auto& [x, y, size] : parts) {
        const SDL_Rect wanted{x, _size.height - y - size.height, size.width, size.height};
        SDL_Rect rect;
        if (!SDL_IntersectRect(&wanted, &_pixels->clip_rect, &rect)) {
            continue;
        }
        // Row by row, as OpenGL counts them from the bottom and the window from the top.
        for (int row = rect.y; row < rect.y + rect.h; ++row) {
            auto* start = static_cast<std::uint8_t*>(_pixels->pixels) + std::ptrdiff_t{row} * _pixels->pitch;
            glReadPixels(rect.x, _size.height - 1 - row, rect.w, 1, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                         start + rect.x * sizeof(Image::Pixel));
        }
        rects.push_back(rect);
    }
    SDL_UpdateWindowSurfaceRects(_surface.window(), rects.data(), static_cast<int>(rects.size()));
}

}  // namespace engine
