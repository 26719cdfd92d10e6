#include "engine/render/SoftwareScreen.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <utility>

#include <GLES2/gl2ext.h>

#include "engine/render/GlSurface.h"

namespace engine {
namespace {

// Each read waits for the renderer and maps its buffer, so rows are read many at a time, but in bands
// of bounded size, which keep a whole window's frame from needing a copy as large.
constexpr std::size_t kBandPixels = 16 * 1024;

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
        copy(rect);
        rects.push_back(rect);
    }
    SDL_UpdateWindowSurfaceRects(_surface.window(), rects.data(), static_cast<int>(rects.size()));
}

// OpenGL counts rows from the bottom and the window from the top.
void SoftwareScreen::copy(const SDL_Rect& rect) {
    const auto width = static_cast<std::size_t>(rect.w);
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandPixels / width));
    _band.resize(std::max(_band.size(), width * static_cast<std::size_t>(std::min(bandRows, rect.h))));
    for (int top = rect.y; top < rect.y + rect.h; top += bandRows) {
        const int rows = std::min(bandRows, rect.y + rect.h - top);
        glReadPixels(rect.x, _size.height - top - rows, rect.w, rows, GL_BGRA_EXT, GL_UNSIGNED_BYTE,
                     _band.data());
        for (int row = 0; row < rows; ++row) {
            auto* start = static_cast<std::uint8_t*>(_pixels->pixels) +
                          std::ptrdiff_t{top + rows - 1 - row} * _pixels->pitch;
            std::memcpy(start + rect.x * sizeof(Image::Pixel), &_band[width * static_cast<std::size_t>(row)],
                        width * sizeof(Image::Pixel));
        }
    }
}

}  // namespace engine
