/*
 * Turns the stage into pixels in an SDL window, and SDL's events into touches, keys and text for
 * the engine's input. `waitForEvent` looks at the queue but leaves the event that ends it for
 * `handleEvents`, which passes events on one by one. `draw` records the stage as a draw list and
 * shows it only if it differs from the list shown last. Changes to the window run through
 * `fitViewport`, which centres the picture and forgets the last list. `requestClose` and `wake`
 * work across threads, through atomic flags and events pushed onto SDL's queue.
 */
#include "engine/render/Window.h"

#include <algorithm>
#include <chrono>
#include <climits>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/render/Canvas.h"
#include "engine/render/ChangedAreas.h"
#include "engine/render/GlGraphics.h"
#include "engine/render/GlSurface.h"
#include "engine/render/SoftwareScreen.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"

namespace engine {

struct Window::Parts {
    explicit Parts(const WindowOptions& options) : surface(options), openedSize(surface.sizeInPixels()) {}

    const DrawList& record() {
        canvas.begin(stage().visibleSize());
        stage().render(canvas);
        return canvas.drawList();
    }

    // Without a software screen the whole list is drawn and swapped. With one, only the areas that
    // differ from `shown` are drawn and passed on, unless the two lists were made for different
    // screens and can't be compared area by area. `shown` must therefore still hold the previous
    // list here.
    void show(const DrawList& list) {
        if (!softwareScreen.prepare()) {
            graphics.draw(list);
            SDL_GL_SwapWindow(surface.window());
        } else if (list.screen() != shown.screen()) {
            graphics.draw(list);
            softwareScreen.show({{0, 0, surface.sizeInPixels()}});
        } else {
            std::vector<PixelRect> drawn;
            for (const Scissor& area : changedAreas(shown, list)) {
                drawn.push_back(graphics.drawArea(list, area));
            }
            softwareScreen.show(drawn);
        }
    }

    // Members are built in this order and destroyed in reverse. `softwareScreen` and `openedSize`
    // are both made from `surface`, so it has to stay first.
    GlSurface surface;
    SoftwareScreen softwareScreen{surface};
    PixelSize openedSize;
    GlGraphics graphics;
    Canvas canvas;
    // What the window shows; empty when that is lost. Only for comparing: its textures may be gone.
    DrawList shown;
};

namespace {

Size toSize(PixelSize size) {
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void pressKey(const SDL_KeyboardEvent& event) {
    const SDL_Keycode code = event.keysym.sym;
    // Backspace alone accepts the repeats of a held key, so holding it goes on deleting; Back and
    // Enter count once for each press.
    if (code == SDLK_BACKSPACE) {
        input().pressKey(Key::Backspace);
    } else if (code == SDLK_ESCAPE && !event.repeat) {
        input().pressKey(Key::Back);
    } else if ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && !event.repeat) {
        input().pressKey(Key::Enter);
    }
}

Uint32 wakeEvent() {
    // A static, so that SDL hands out one event number for the whole process, however often and
    // from whichever thread this is called.
    static const Uint32 type = SDL_RegisterEvents(1);
    return type;
}

// The input has no hover: a pointer that moves without the finger's button changes nothing.
bool isHover(const SDL_Event& event) {
    return event.type == SDL_MOUSEMOTION && (event.motion.state & SDL_BUTTON_LMASK) == 0;
}

// For SDL's wait: -1 is for ever.
int waitMilliseconds(std::chrono::steady_clock::time_point end) {
    if (end == std::chrono::steady_clock::time_point::max()) {
        return -1;
    }
    const std::chrono::duration<double, std::milli> left = end - std::chrono::steady_clock::now();
    // Rounded up, since 0.3 ms cut down to 0 would end the wait before its time. An end that has
    // passed gives 0, and the upper bound keeps the cast within an int.
    return static_cast<int>(std::clamp(std::ceil(left.count()), 0.0, static_cast<double>(INT_MAX)));
}

// The system's input method is on only while a field has the focus.
void followTextFocus() {
    const bool wanted = input().textReceiver() != nullptr;
    if (wanted != (SDL_IsTextInputActive() == SDL_TRUE)) {
        (wanted ? SDL_StartTextInput : SDL_StopTextInput)();
    }
}

}  // namespace

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>(options)) {
    wakeEvent();
    // Sets the viewport before the first `draw` or `toWorld`, both of which depend on it.
    fitViewport();
}

Window::~Window() = default;

Size Window::frameSize() const {
    return toSize(_parts->openedSize);
}

Graphics& Window::graphics() {
    return _parts->graphics;
}

void Window::setIcon(const Image& icon) {
    // The SDL surface borrows these pixels instead of copying them, so `straight` must live until
    // the surface is freed. SDL keeps its own copy of the icon.
    Image straight = icon.withStraightAlpha();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        straight.data(), icon.width(), icon.height(), 0,
        icon.width() * static_cast<int>(sizeof(Image::Pixel)), SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(_parts->surface.window(), surface);
    SDL_FreeSurface(surface);
}

bool Window::copyToClipboard(const std::string& text) {
    return SDL_SetClipboardText(text.c_str()) == 0;
}

void Window::requestClose() {
    // The flag is set first, so the request stands even if SDL's queue takes no more events; the
    // event is there to end a wait.
    _closeRequested = true;
    SDL_Event event{.type = SDL_QUIT};
    SDL_PushEvent(&event);
}

void Window::wake() {
    // At most one wake event is queued at a time: ten calls before the next `handleEvents` push
    // one. Taking it off the queue there clears the flag, and a later call pushes again.
    if (!_wakeQueued.exchange(true)) {
        SDL_Event event{.type = wakeEvent()};
        SDL_PushEvent(&event);
    }
}

bool Window::handleEvents() {
    // Once before the loop for a focus that changed since the last call, then after each event, as
    // a click may move the focus while typed text is already next in the queue.
    followTextFocus();
    bool any = false;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == wakeEvent()) {
            _wakeQueued = false;
        } else if (!isHover(event)) {
            handle(event);
            followTextFocus();
            any = true;
        }
    }
    return any;
}

bool Window::waitForEvent(double seconds) {
    using Clock = std::chrono::steady_clock;
    // A fixed end, so hovering doesn't prolong the wait: after a hover at 0.2 s of a 0.5 s wait,
    // 0.3 s are left. Negative times count as 0, and times that aren't finite wait for ever.
    const Clock::time_point end =
        std::isfinite(seconds) ? Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                    std::chrono::duration<double>(std::max(seconds, 0.0)))
                               : Clock::time_point::max();
    for (SDL_Event event; SDL_WaitEventTimeout(nullptr, waitMilliseconds(end)) != 0;) {
        if (SDL_PeepEvents(&event, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) != 1 || !isHover(event)) {
            return true;
        }
        // Taken off the queue, so that the wait goes on.
        SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
    }
    return false;
}

void Window::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input().touchDown(toWorld(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                input().touchUp(toWorld(event.button.x, event.button.y));
            }
            break;
        // `handleEvents` has dropped the hovers, so the left button is down here.
        case SDL_MOUSEMOTION: input().touchMove(toWorld(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            input().turnWheel({toWorld(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
            break;
        case SDL_KEYDOWN: pressKey(event.key); break;
        case SDL_TEXTINPUT: input().typeText(event.text.text); break;
        case SDL_WINDOWEVENT: handleWindowChange(event); break;
        case SDL_QUIT: _closeRequested = true; break;
        default: break;
    }
}

void Window::handleWindowChange(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _minimised = true;
            // The button's release may not reach a window that is out of sight or focus, which
            // would leave the touch hanging.
            input().cancelTouch();
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: _minimised = false; [[fallthrough]];
        case SDL_WINDOWEVENT_EXPOSED:
        // Needed even if the size is the same: it empties `shown`, so that `draw` doesn't skip the
        // repaint of a window whose contents are gone.
        case SDL_WINDOWEVENT_SIZE_CHANGED: fitViewport(); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: input().cancelTouch(); break;
        default: break;
    }
}

void Window::fitViewport() {
    const PixelSize room = _parts->surface.sizeInPixels();
    // The smaller ratio makes the whole frame fit. A 1280x720 frame in 1600x1000 pixels gives
    // min(1.25, 1.39) = 1.25, so a viewport of 1600x900 with bars of 50 above and below.
    const float scale =
        std::min(toSize(room).width / frameSize().width, toSize(room).height / frameSize().height);
    const auto scaled = [scale](float side) {
        // At least one pixel, however narrow the window gets.
        return std::max(1, static_cast<int>(std::lround(side * scale)));
    };
    const PixelSize size{scaled(frameSize().width), scaled(frameSize().height)};
    _parts->graphics.setViewport({(room.width - size.width) / 2, (room.height - size.height) / 2, size});
    _parts->shown = {};
}

Vec2 Window::toWorld(int x, int y) const {
    const Size points = toSize(_parts->surface.sizeInPoints());
    const float pixelsPerPoint = toSize(_parts->surface.sizeInPixels()).height / points.height;
    const PixelRect& viewport = _parts->graphics.viewport();
    // SDL counts points down from the top, the world counts up from the bottom. In a window 500
    // points and 1000 pixels high, y = 100 becomes (500 - 100) * 2 = 800 pixels; the viewport's
    // corner is then taken off.
    const Vec2 pixel = Vec2{static_cast<float>(x), points.height - static_cast<float>(y)} * pixelsPerPoint;
    return (pixel - Vec2{static_cast<float>(viewport.x), static_cast<float>(viewport.y)}) / pixelsPerUnit();
}

bool Window::draw() {
    if (_minimised) {
        return false;
    }
    textures().sharpen();
    const DrawList& list = _parts->record();
    if (list == _parts->shown) {
        return false;
    }
    _parts->show(list);
    // Only after `show`, which compares the new list with the old one.
    _parts->shown = list;
    return true;
}

Image Window::capture() {
    // Nothing is swapped or shown and `shown` stays as it is, so the next `draw` still compares
    // with what the window holds.
    _parts->graphics.draw(_parts->record());
    return _parts->graphics.readPixels();
}

}  // namespace engine
