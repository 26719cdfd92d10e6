/*
 * Plays the game one gesture at a time, choosing each from the nodes now visible and sending it as
 * touches or keys. Each act looks at the screen afresh: a popup comes first, then the tutorial,
 * the break between matches, and last the step the table asks for. The gestures end in the frame
 * function, which steps the engine, adds up the game time and calls the observer. Every random
 * choice comes from one seeded dice, so a run can be repeated with the same seed.
 */
#include "support/game/TablePlayer.h"

#include <algorithm>
#include <stdexcept>

#include "cards/GPVorlControlCardLayer.h"
#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "popups/YesNoConfirmPopup.h"
#include "rules/RuleShowCard.h"
#include "rules/RuleThrowCard.h"
#include "rules/RuleUtil.h"
#include "support/game/TableGame.h"
#include "table/GPVorlScene.h"

namespace quav::test {
namespace {

using engine::Node, engine::Vec2;

constexpr double kFrame = engine::testing::HeadlessEngine::kFrame;
constexpr double kMoment = 0.1;
constexpr double kPatience = 600;
constexpr double kLongPressSeconds = 2.2;

constexpr const char* kDraw = "ButtonBocBai";
constexpr const char* kTake = "ButtonTake";
constexpr const char* kThrow = "ButtonDanh";
constexpr const char* kShow = "ButtonHa";
constexpr const char* kLayOff = "ButtonGuiBai";
constexpr const char* kArrange = "ButtonXep";

// The topmost shown node of that name in the tree.
Node* findShown(Node& node, std::string_view name) {
    // A hidden node hides its whole subtree. Children are searched last to first, and before the
    // node itself, because later and deeper nodes lie on top.
    if (!node.isVisible()) {
        return nullptr;
    }
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* found = findShown(**child, name)) {
            return found;
        }
    }
    return node.name() == name ? &node : nullptr;
}

bool offers(std::string_view button) {
    return findShown(TableGame::cardLayer(), button) != nullptr;
}

const CardRow& hand() {
    return TableGame::cardLayer().getListHandCardsMainUser();
}

// The highest card that may be thrown, if possible one that is neither in a meld nor half of one.
CardValue worstCard() {
    const HeldCards held = partTaken(hand());
    const CardList melded = RuleUtil::flatten(RuleShowCard::suggest(held.plain, held.taken));
    const auto worth = [&](CardValue card) {
        const auto isPartner = [card](CardValue other) {
            // A partner has the same rank, or is the next rank up or down in the same suit. With
            // four suits, 20 pairs with 22 by rank and with 24 by suit, but not with 25.
            return other != card &&
                   (other / kSuitCount == card / kSuitCount || std::abs(other - card) == kSuitCount);
        };
        // Tuples compare from the left and false sorts before true: a card that may be thrown
        // beats one that may not, then one outside the melds, then one without a partner. The
        // negated value settles ties, so of 9 and 30 the 30 is chosen. The hand must not be empty.
        return std::tuple(!RuleThrowCard::isValid(card, held.plain, held.taken),
                          RuleUtil::findCard(melded, card), std::ranges::any_of(held.plain, isPartner),
                          -card);
    };
    return std::ranges::min(held.plain, {}, worth);
}

}  // namespace

TablePlayer::TablePlayer(engine::testing::HeadlessEngine& engine, Style style, unsigned seed)
    : _engine(engine), _style(style), _dice(seed) {}

bool TablePlayer::isAsked() {
    // The take button is left out because a move looks for it only when the draw button is offered
    // too.
    return TableGame::table() && std::ranges::any_of(std::array{kDraw, kThrow, kShow, kLayOff}, offers);
}

bool TablePlayer::isInBreak() {
    return TableGame::table() && !openPopup() && findShown(*TableGame::table(), "LayoutContinue");
}

InterfacePopupBoard* TablePlayer::openPopup() {
    const GPVorlScene* table = TableGame::table();
    // A popup counts only while it is the scene's last child; anything else there gives null.
    return table ? dynamic_cast<InterfacePopupBoard*>(table->children().back().get()) : nullptr;
}

void TablePlayer::playUntil(const std::function<bool()>& condition) {
    // The condition is tested before each act, so nothing is touched if it holds already, and the
    // player stops before reacting to what made it true.
    for (const double limit = _secondsPlayed + kPatience; !condition(); act()) {
        if (_secondsPlayed > limit) {
            throw std::runtime_error("the player waited in vain");
        }
    }
}

void TablePlayer::playUntilBreak() {
    // Leaves a break that is already on, so a call made during one plays a further match instead
    // of returning at once.
    playUntil([] { return !isInBreak(); });
    playUntil(isInBreak);
}

void TablePlayer::act() {
    if (!TableGame::table() || engine::stage().isChangingScene()) {
        wait(kMoment);
        return;
    }
    if (InterfacePopupBoard* popup = openPopup()) {
        answerPopup(*popup);
    } else if (TableGame::table()->childByName("TutorialView")) {
        engine::input().pressKey(engine::Key::Back);
        wait(kMoment);
    } else if (isInBreak()) {
        press(strays(6, "choose a bet") ? "ButtonChooseBet" : "ButtonContinue");
    } else if (_style == Style::Erratic && !hand().empty() && _dice.oneIn(isAsked() ? 4 : 25)) {
        fidget();
    } else if (isAsked()) {
        makeMove();
    } else {
        wait(kMoment);
    }
}

void TablePlayer::makeMove() {
    if (offers(kDraw)) {
        press(offers(kTake) && !strays(5, "pass over a discard") ? kTake : kDraw);
    } else if (offers(kThrow)) {
        throwCard();
    } else {
        confirmSelection(offers(kShow) ? kShow : kLayOff);
    }
}

void TablePlayer::throwCard() {
    if (!strays(8, "throw without choosing")) {
        const engine::Handle<VorlCard> card =
            strays(4, "throw any card") ? _dice.pick(hand()).get() : findCard(hand(), worstCard());
        if (!card->isSelected()) {
            tapCard(*card);
        }
        // Giving up here is harmless to the turn: the button still shows, so a later act tries
        // again.
        if (!card->isSelected()) {
            return;  // The hand was busy or on the move.
        }
    }
    press(kThrow);
}

void TablePlayer::confirmSelection(std::string_view button) {
    if (strays(4, "deselect everything")) {
        for (const VorlCard* card : selectedCards(hand())) {
            tapCard(*card);
        }
    } else if (!hand().empty() && strays(4, "change the selection")) {
        tapCard(*_dice.pick(hand()));
    }
    press(button);
}

void TablePlayer::answerPopup(InterfacePopupBoard& popup) {
    // Held because the popup may close and leave the scene during the wait. It is answered only if
    // it is still on top and fully open.
    const engine::Handle<InterfacePopupBoard> keep = &popup;
    wait(kMoment);
    if (openPopup() != &popup || popup.getState() != InterfacePopupBoard::State::Opened) {
        return;
    }
    if (dynamic_cast<YesNoConfirmPopup*>(&popup)) {
        return answerQuestion();
    }
    // Moving the slider does not answer the popup, so a button is pressed in the same act.
    chooseAnotherBet(popup);
    for (const char* button : {"ButtonOk", "ButtonGetGold", "ButtonContinue", "ButtonLater", "ButtonClose"}) {
        // Looks inside the popup first, since press searches the whole scene and could find a
        // button of that name elsewhere.
        if (findShown(popup, button) && press(button)) {
            return;
        }
    }
    engine::input().pressKey(engine::Key::Back);
}

void TablePlayer::answerQuestion() {
    // An erratic player says yes in 1/2 of the cases, uses the back key in 1/6 and says no in 1/3.
    // A careful one says no each time, which is why that answer is tallied by hand.
    if (strays(2, "answer yes")) {
        press("ButtonYes");
    } else if (strays(3, "answer by the back key")) {
        engine::input().pressKey(engine::Key::Back);
    } else {
        ++_tally["answer no"];
        press("ButtonNo");
    }
}

void TablePlayer::chooseAnotherBet(InterfacePopupBoard& popup) {
    if (const Node* slider = findShown(popup, "SliderBet"); slider && strays(2, "move the bet slider")) {
        tap(slider->toWorld({_dice.between(0, slider->size().width), slider->size().height / 2}));
    }
}

void TablePlayer::fidget() {
    const engine::Handle<VorlCard> card = _dice.pick(hand());
    if (strays(4, "arrange the hand")) {
        press(kArrange);
    } else if (strays(2, "drag a card")) {
        dragCard(*card);
    } else {
        tapCard(*card);
    }
}

void TablePlayer::dragCard(const VorlCard& card) {
    const engine::Size screen = engine::stage().visibleSize();
    const Vec2 from = card.worldPosition();
    const Vec2 to{_dice.between(0, screen.width), _dice.oneIn(3) ? _dice.between(0, screen.height) : from.y};
    ++_touches;
    engine::input().touchDown(from);
    wait(strays(6, "hold a card") ? kLongPressSeconds : 0);
    const int moves = 1 + _dice.below(20);
    // Moves in equal steps, one per frame; the last has a factor of 1 and lands exactly on the
    // target, where the finger is then lifted.
    for (int move = 1; move <= moves; ++move) {
        nextFrame();
        engine::input().touchMove(from +
                                  (to - from) * (static_cast<float>(move) / static_cast<float>(moves)));
    }
    wait(_dice.oneIn(3) ? _dice.between(0, 3) : 0);
    if (strays(10, "lose the touch")) {
        engine::input().cancelTouch();
    } else {
        engine::input().touchUp(to);
    }
    nextFrame();
}

bool TablePlayer::strays(int odds, const char* how) {
    const bool does = _style == Style::Erratic && _dice.oneIn(odds);
    // Adding 0 still creates the entry, so the tally also names the choices that came up but were
    // never taken.
    _tally[how] += does ? 1 : 0;
    return does;
}

bool TablePlayer::press(std::string_view name) {
    const Node* node = findShown(*engine::stage().runningScene(), name);
    if (node) {
        tap(node->worldBox().center());
    }
    // True means that the node was found and touched at its centre, not that it reacted; something
    // may lie over it.
    return node != nullptr;
}

void TablePlayer::tapCard(const VorlCard& card) {
    tap(card.worldPosition());
}

void TablePlayer::tap(Vec2 point) {
    ++_touches;
    engine::input().touchDown(point);
    // A frame passes between touch and release, and another after it, so the game sees both.
    nextFrame();
    engine::input().touchUp(point);
    nextFrame();
}

void TablePlayer::wait(double seconds) {
    // Passes whole frames, so it may overrun by part of one; zero seconds pass none.
    for (const double end = _secondsPlayed + seconds; _secondsPlayed < end;) {
        nextFrame();
    }
}

void TablePlayer::nextFrame() {
    // Between the standard frame and the longest one. If both are equal, the step is constant
    // though the dice is still rolled.
    const double seconds = kFrame + (_longestFrame - kFrame) * _dice.between(0, 1);
    _engine.step(seconds);
    _secondsPlayed += seconds;
    if (_observer) {
        _observer();
    }
}

}  // namespace quav::test
