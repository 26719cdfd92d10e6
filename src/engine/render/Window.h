#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "engine/Application.h"
#include "engine/base/Geometry.h"
#include "engine/render/Graphics.h"

union SDL_Event;

namespace engine {

struct WindowOptions {
    std::string title = {};
    /// In the desktop's points; a smaller desktop gets a smaller window of the same ratio.
    PixelSize size{1280, 720};
    GraphicsAttributes attributes = {};
    /// Fills the screen, whatever `size` says.
    bool fullscreen = false;
    /// Draws into memory and needs no display.
    bool offscreen = false;
};

/// The game's window. It keeps the ratio it opened with, between black bars if it must. Open it before
/// the engine, which takes its `frameSize` and `graphics`, and close it after.
class Window {
public:
    /// Throws std::runtime_error, with one line for the player, if there is no display or no OpenGL ES 2.
    explicit Window(const WindowOptions& options);
    ~Window();

    /// In pixels, as it opened.
    Size frameSize() const;
    Graphics& graphics();
    void setIcon(const Image& icon);
    bool copyToClipboard(const std::string& text);

    /// Passes what the player did on to the engine's input; false if nothing has happened. A pointer that
    /// moves without a button is nothing, as no node sees it.
    bool handleEvents();
    /// False if nothing happens for that long, which may be infinite. The event is left to `handleEvents`.
    bool waitForEvent(double seconds);
    bool isMinimised() const { return _minimised; }
    /// The close button was pressed, or the process was asked to end.
    bool isCloseRequested() const { return _closeRequested; }
    /// From any thread. It also ends a wait for events.
    void requestClose();
    /// From any thread: ends a wait for events, though `handleEvents` then finds nothing new.
    void wake();

    /// Shows the stage, and returns true, unless it would look as it does already. Showing may or may not
    /// wait for the display, so the caller keeps the pace.
    bool draw();
    /// The stage as it looks now, without the bars.
    Image capture();

private:
    struct Parts;

    void handle(const SDL_Event& event);
    void handleWindowChange(const SDL_Event& event);
    /// From the desktop's points within the window.
    Vec2 toWorld(int x, int y) const;
    void fitViewport();

    std::unique_ptr<Parts> _parts;
    bool _minimised = false;
    std::atomic<bool> _closeRequested = false;
    std::atomic<bool> _wakeQueued = false;
};

}  // namespace engine
