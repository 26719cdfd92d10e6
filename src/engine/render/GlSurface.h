#pragma once

#include <memory>
#include <optional>
#include <string>

#include <SDL.h>

#include "engine/render/Window.h"

namespace engine {

/// How many threads Mesa's software renderer is to draw with, in a window of the game's own: nothing if the
/// player has chosen, or if the machine has no more cores than that anyway.
std::optional<std::string> rendererThreads(const char* playersChoice, unsigned cores);

/// SDL's video, one window and its current OpenGL ES 2 context, opened and closed together.
class GlSurface {
public:
    /// Throws std::runtime_error.
    explicit GlSurface(const WindowOptions& options);

    SDL_Window* window() const { return _window.get(); }
    PixelSize sizeInPixels() const;
    PixelSize sizeInPoints() const;

private:
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, void (*)(void*)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace engine
