/*
 * Feeds SDL events to a real window and checks what reaches the nodes. WindowEvents pushes an
 * event and lets the window handle it at once; the Witness node in its scene writes down each
 * touch, wheel turn, key and text as a short string. Design coordinates grow upwards from the
 * bottom left, while SDL counts down from the top. The waiting tests push events without handling
 * them, so that waitForEvent finds them in the queue. The last test needs no window and checks the
 * choice of renderer threads.
 */
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/input/Input.h"
#include "engine/render/GlSurface.h"
#include "support/engine/PixelTest.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Swallows touches and takes keys, and can also be the text receiver.
class Witness final : public Node, public TextReceiver {
public:
    Witness() {
        setTouchMode(TouchMode::Swallow);
        setKeysEnabled(true);
    }

    bool onTouchBegan(const Touch& touch) override { return note("down", touch.location); }
    void onTouchMoved(const Touch& touch) override { note("move", touch.location); }
    void onTouchEnded(const Touch& touch) override { note("up", touch.location); }
    void onTouchCancelled(const Touch&) override { seen.emplace_back("cancel"); }
    bool onWheel(const WheelEvent& wheel) override {
        return note(fmt::format("wheel {}", wheel.notches), wheel.location);
    }
    void onKeyReleased(KeyEvent& event) override {
        seen.emplace_back(event.key == Key::Back ? "back" : "key");
    }
    void onTextTyped(std::string_view text) override { seen.emplace_back(text); }
    bool onEditingKey(Key) override { return false; }

    std::vector<std::string> seen;

private:
    // Returns true so that the touch and wheel handlers can report the event as taken.
    bool note(const std::string& what, Vec2 where) {
        seen.push_back(fmt::format("{} {:.0f},{:.0f}", what, where.x, where.y));
        return true;
    }
};

class WindowEvents : public PixelTest {
protected:
    // Event is deduced from the union member alone: type_identity_t keeps the lambda out of
    // deduction, so generic lambdas can be passed. SDL_Event is a union whose members all begin
    // with the type, so setting it once is enough.
    template <class Event>
    void send(Event SDL_Event::*kind, Uint32 type,
              const std::function<void(std::type_identity_t<Event>&)>& fill) {
        SDL_Event event{};
        event.type = type;
        fill(event.*kind);
        SDL_PushEvent(&event);
        window.handleEvents();
    }

    void click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        send(&SDL_Event::button, type, [=](auto& event) {
            event.button = button;
            event.x = x;
            event.y = y;
        });
    }

    void changeWindow(SDL_WindowEventID change) {
        send(&SDL_Event::window, SDL_WINDOWEVENT, [=](auto& event) { event.event = change; });
    }

    Witness* witness = addToScene<Witness>();
};

TEST_F(WindowEvents, MouseFindsTheDesignBetweenTheBarsOfAResizedWindow) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 520, 320);
    // Lets the window take in its new size before any click is converted.
    window.handleEvents();

    click(SDL_MOUSEBUTTONDOWN, 200, 200, SDL_BUTTON_RIGHT);
    click(SDL_MOUSEBUTTONDOWN, 110, 300);
    click(SDL_MOUSEBUTTONUP, 110, 300);
    send(&SDL_Event::wheel, SDL_MOUSEWHEEL, [](auto& event) {
        event.preciseY = -1;
        event.mouseX = 420;
    });

    // The design is 640 units high, so 320 pixels give half a pixel per unit, and the square
    // picture leaves bars of (520 - 320) / 2 = 100. A click at 110, 300 is then (110 - 100) * 2 =
    // 20 and (320 - 300) * 2 = 40. The right button leaves no mark.
    EXPECT_THAT(witness->seen, ElementsAre("down 20,40", "up 20,40", "wheel -1 640,640"));
    EXPECT_EQ(window.capture().size(), (PixelSize{320, 320}));
}

TEST_F(WindowEvents, EscapeIsBackOnceAndTextGoesToTheFocus) {
    // The second press is a key repeat and must not add another "back". No key release is sent:
    // the press alone delivers it.
    for (const Uint8 repeat : {0, 1}) {
        send(&SDL_Event::key, SDL_KEYDOWN, [=](auto& event) {
            event.keysym.sym = SDLK_ESCAPE;
            event.repeat = repeat;
        });
    }
    input().setTextReceiver(witness);
    // Text input is checked only after the window has handled events with the receiver set.
    window.handleEvents();
    EXPECT_TRUE(SDL_IsTextInputActive());
    send(&SDL_Event::text, SDL_TEXTINPUT,
         [](auto& event) { SDL_strlcpy(event.text, "bộ", sizeof event.text); });
    input().setTextReceiver(nullptr);

    EXPECT_THAT(witness->seen, ElementsAre("back", "bộ"));
}

TEST_F(WindowEvents, MinimisingCancelsTheTouchAndRestoringDrawsAgain) {
    ASSERT_TRUE(window.draw());
    click(SDL_MOUSEBUTTONDOWN, 0, 0);

    changeWindow(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(window.isMinimised());
    // The finger is still down when the window is minimised, so the touch ends as cancelled,
    // without an "up".
    EXPECT_THAT(witness->seen, ElementsAre("down 0,640", "cancel"));

    changeWindow(SDL_WINDOWEVENT_RESTORED);
    EXPECT_TRUE(window.draw());
}

TEST_F(WindowEvents, AWakeFromAnotherThreadEndsAWaitOnceAndIsNoInput) {
    // Empties the queue first; an event left from opening the window would end the wait by itself.
    window.handleEvents();
    std::thread([&] {
        window.wake();
        window.wake();
    }).join();
    EXPECT_TRUE(window.waitForEvent(5));
    EXPECT_FALSE(window.handleEvents());
    EXPECT_FALSE(window.waitForEvent(0)) << "the second wake was more than the first";

    // A wake must count again once the earlier one has been used up.
    std::thread([&] { window.wake(); }).join();
    EXPECT_TRUE(window.waitForEvent(5)) << "a wake after the first was lost";
    EXPECT_FALSE(window.handleEvents());
}

TEST_F(WindowEvents, APointerMovingWithoutTheButtonIsNothingAndDoesNotEndAWait) {
    window.handleEvents();
    // Only queues the motion; state is the mask of the buttons held during it.
    const auto movePointer = [](Uint32 buttons) {
        SDL_Event event{};
        event.motion.type = SDL_MOUSEMOTION;
        event.motion.state = buttons;
        event.motion.x = event.motion.y = 10;
        SDL_PushEvent(&event);
    };
    movePointer(0);
    movePointer(SDL_BUTTON_RMASK);
    // Neither a bare move nor one with the right button held ends the wait, so it runs to its
    // limit.
    EXPECT_FALSE(window.waitForEvent(0.05));
    movePointer(0);
    EXPECT_FALSE(window.handleEvents());

    click(SDL_MOUSEBUTTONDOWN, 0, 0);
    movePointer(SDL_BUTTON_LMASK);
    EXPECT_TRUE(window.waitForEvent(0.05)) << "a drag";
    EXPECT_TRUE(window.handleEvents());
    EXPECT_THAT(witness->seen, ElementsAre("down 0,640", "move 10,630"));
}

TEST(RendererThreads, AreFewerThanTheCoresUnlessThePlayerHasChosen) {
    // An unset choice is null, while an empty string counts as chosen. Six threads are asked for
    // only above six cores: 7 gives "6", but 6 or 0 gives nothing.
    const struct {
        const char* playersChoice;
        unsigned cores;
        std::optional<std::string> threads;
    } cases[] = {{nullptr, 16, "6"},     {nullptr, 7, "6"},          {"12", 16, std::nullopt},
                 {"", 16, std::nullopt}, {nullptr, 6, std::nullopt}, {nullptr, 0, std::nullopt}};
    for (const auto& [playersChoice, cores, threads] : cases) {
        EXPECT_EQ(rendererThreads(playersChoice, cores), threads)
            << (playersChoice ? playersChoice : "unset") << ", " << cores << " cores";
    }
}

}  // namespace
}  // namespace engine::testing
