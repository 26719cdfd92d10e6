#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "cards/CardRow.h"
#include "support/engine/HeadlessEngine.h"
#include "support/game/Dice.h"

namespace quav {
class InterfacePopupBoard;
}

namespace quav::test {

/// Plays at the table by touch alone, knowing only what the screen shows. It answers the popups that come
/// up and presses Continue, but never asks to leave.
class TablePlayer {
public:
    enum class Style {
        /// Takes what it can, throws its worst card and follows every suggestion.
        Careful,
        /// Also fidgets with its cards, selects wrong ones, declines, and changes its mind and its bet.
        Erratic,
    };
    /// How often each kind of gesture was made.
    using Tally = std::map<std::string, int>;

    explicit TablePlayer(engine::testing::HeadlessEngine& engine, Style style = Style::Careful,
                         unsigned seed = 1);

    /// The length of the frames that pass during a gesture, at most; longer ones vary at random.
    void setLongestFrame(double seconds) { _longestFrame = seconds; }
    void wait(double seconds);
    /// Called after each frame that this player lets pass.
    void onFrame(std::function<void()> observer) { _observer = std::move(observer); }
    /// Of game time, spent by this player.
    double secondsPlayed() const { return _secondsPlayed; }

    /// One gesture, or a moment's wait if nothing is asked or no table is on stage.
    void act();
    /// These two throw if it takes more than ten minutes of game time.
    void playUntil(const std::function<bool()>& condition);
    void playUntilBreak();

    /// Touches the topmost shown node of that name, where it is when the finger lands; false without one.
    bool press(std::string_view name);

    /// The button of a step is there to be pressed.
    static bool isAsked();
    /// Continue is on offer, with no popup over it.
    static bool isInBreak();
    /// The topmost, or null.
    static InterfacePopupBoard* openPopup();

    const Tally& tally() const { return _tally; }
    /// How often the finger has come down.
    long touches() const { return _touches; }

private:
    void nextFrame();
    void tap(engine::Vec2 point);
    void tapCard(const VorlCard& card);
    /// Never for a careful player; a yes is entered in the tally.
    bool strays(int odds, const char* how);

    void answerPopup(InterfacePopupBoard& popup);
    void answerQuestion();
    void chooseAnotherBet(InterfacePopupBoard& popup);
    void makeMove();
    void throwCard();
    void confirmSelection(std::string_view button);
    void fidget();
    void dragCard(const VorlCard& card);

    engine::testing::HeadlessEngine& _engine;
    std::function<void()> _observer;
    Style _style;
    Dice _dice;
    double _longestFrame = engine::testing::HeadlessEngine::kFrame;
    double _secondsPlayed = 0;
    long _touches = 0;
    Tally _tally;
};

}  // namespace quav::test
