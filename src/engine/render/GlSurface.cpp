#include "engine/render/GlSurface.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include <dlfcn.h>
#include <link.h>

namespace engine {
namespace {

constexpr int kLeastHeight = 270;
// Leaves room for the title bar.
constexpr double kMostOfDesktop = 0.94;
// Enough for a frame in which everything changes, as in a fade, to be drawn 60 times a second. Every frame,
// however little it draws, wakes each thread and waits for it.
constexpr unsigned kRendererThreads = 6;
constexpr const char* kRendererThreadsVariable = "LP_NUM_THREADS";

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

bool isSet(const char* variable) {
    const char* value = SDL_getenv(variable);
    return value && *value != '\0';
}

void requestAttributes(const GraphicsAttributes& attributes) {
    const std::pair<SDL_GLattr, int> requests[] = {{SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES},
                                                   {SDL_GL_CONTEXT_MAJOR_VERSION, 2},
                                                   {SDL_GL_CONTEXT_MINOR_VERSION, 0},
                                                   {SDL_GL_RED_SIZE, attributes.redBits},
                                                   {SDL_GL_GREEN_SIZE, attributes.greenBits},
                                                   {SDL_GL_BLUE_SIZE, attributes.blueBits},
                                                   {SDL_GL_ALPHA_SIZE, attributes.alphaBits},
                                                   {SDL_GL_DEPTH_SIZE, attributes.depthBits},
                                                   {SDL_GL_STENCIL_SIZE, attributes.stencilBits},
                                                   {SDL_GL_MULTISAMPLESAMPLES, attributes.samples}};
    for (const auto& [attribute, value] : requests) {
        SDL_GL_SetAttribute(attribute, value);
    }
}

PixelSize sizeOnDesktop(const WindowOptions& options) {
    SDL_Rect desktop{};
    // Known at once, while the window manager takes its time to enlarge a window.
    if (options.fullscreen && SDL_GetDisplayBounds(0, &desktop) == 0) {
        return {desktop.w, desktop.h};
    }
    const PixelSize size = options.size;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 ||
        (size.width <= desktop.w && size.height <= desktop.h)) {
        return size;
    }
    const double scale =
        kMostOfDesktop * std::min(1.0 * desktop.w / size.width, 1.0 * desktop.h / size.height);
    return {static_cast<int>(size.width * scale), static_cast<int>(size.height * scale)};
}

// Mesa keeps tables for the life of the process. Unloading it with the context would orphan them, which a
// leak checker reports, and would make the next window load it all again.
void keepDriverLoaded() {
    std::vector<std::string> libraries;
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    for (const std::string& name : libraries) {
        if (name.ends_with("_dri.so") || name.find("libEGL") != std::string::npos) {
            dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        }
    }
}

// Mesa reads it when the driver starts, which is when the first window opens; other drivers ignore it.
void limitRendererThreads() {
    const std::optional<std::string> threads =
        rendererThreads(std::getenv(kRendererThreadsVariable), std::thread::hardware_concurrency());
    if (threads) {
        setenv(kRendererThreadsVariable, threads->c_str(), 0);
    }
}

}  // namespace

std::optional<std::string> rendererThreads(const char* playersChoice, unsigned cores) {
    if (playersChoice || cores <= kRendererThreads) {
        return std::nullopt;
    }
    return std::to_string(kRendererThreads);
}

GlSurface::Video::Video(bool offscreen) {
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else {
        limitRendererThreads();
        // Left to itself, SDL falls back on a driver that shows nothing.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, isSet("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    }
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        fail("there is no display to open a window on");
    }
}

GlSurface::GlSurface(const WindowOptions& options) : _video(options.offscreen) {
    requestAttributes(options.attributes);
    const bool hasDesktop = std::string_view(SDL_GetCurrentVideoDriver()) != "offscreen";
    const PixelSize size = hasDesktop ? sizeOnDesktop(options) : options.size;
    const Uint32 mode = hasDesktop && options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0;
    _window.reset(SDL_CreateWindow(
        options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | mode));
    if (_window) {
        _context.reset(SDL_GL_CreateContext(window()));
    }
    if (!_context) {
        fail("OpenGL ES 2 is not available");
    }
    if (hasDesktop) {
        SDL_SetWindowMinimumSize(window(), kLeastHeight * size.width / size.height, kLeastHeight);
    }
    keepDriverLoaded();
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();
}

PixelSize GlSurface::sizeInPixels() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window(), &size.width, &size.height);
    return size;
}

PixelSize GlSurface::sizeInPoints() const {
    PixelSize size;
    SDL_GetWindowSize(window(), &size.width, &size.height);
    return size;
}

}  // namespace engine
