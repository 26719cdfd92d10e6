#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "cards/CardRow.h"
#include "cards/LayOffs.h"
#include "common/Language.h"
#include "engine/scene/Layer.h"
#include "rules/VorlResultType.h"
#include "table/ScreenPlace.h"

namespace engine {
class Widget;
}

namespace quav {

class GPVorlScene;
struct PlayerResultData;

/// The step that the user may take now.
enum class ActionMode { None, Draw, DrawOrTake, Throw, Show, Give, Locked };

/// The card layer of the table: every card of a match, the user's action buttons, and the hints.
/// The scene tells it what happened; it sends the user's own moves to the server.
/// Seats are screen places throughout. Each section names the file that holds its bodies.
class GPVorlControlCardLayer : public engine::Layer {
public:
    /// Spacings on the screen, set by `initLayout`: of discards and the user's open rows; and in another
    /// seat's row, of open and of hidden cards.
    static inline float DISTANCE_BETWEEN_TWO_THROW_CARD = 25;
    static inline float DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER = 25;
    static inline float DISTANCE_BETWEEN_TWO_CARD_OTHER_PLAYER_HIDE = 16;
    /// The spacing of the user's hand, in the hand panel.
    static inline float _distanceBetweenTwoCards = 0;

    // Set-up and state (GPVorlControlCardLayer.cpp).

    GPVorlControlCardLayer();
    GPVorlScene* getGameVorl() const { return _scene; }
    void setGameVorl(GPVorlScene* scene) { _scene = scene; }
    void initLayout(engine::Size size, float scale);
    /// Puts the draw button on the deck, a world point.
    void alignChildrenPostion(engine::Vec2 deck);
    void changeLanguage(Language language);
    /// Clears the table for a new match.
    void reset();
    void clearAllCard();
    /// Builds the dealt hands, given by place, and reveals the user's.
    void initListHandCardsAllUser(const std::vector<CardList>& hands);

    engine::Widget* getLayoutRoot() const { return _root; }
    /// The hand panel: the parent of the user's hand cards.
    engine::Widget* getLayoutCard() const { return _handPanel; }
    const CardRow& getListHandCardsMainUser() const { return _seats[kUserPlace].hand; }
    const SeatCards& cardsAt(int place) const { return _seats.at(place); }
    ActionMode actionMode() const { return _actionMode; }
    /// False until the hand is revealed, while a card flies into it, and after the match.
    bool acceptsHandTouches() const;

    // Where cards lie (CardPositions.cpp). Positions are world points unless asked otherwise.

    CardSlots listPositionCardsOnHandAccordingNumberCards_Straight(int count, bool world) const;
    CardSlots listPositionCardsOnHandAccordingNumberCardsOtherPlayer(int count, int openCount,
                                                                     int place) const;
    static CardSlots listPositionCardsOnHandAccordingNumberCardsOtherPlayer_Straight(int count, int openCount,
                                                                                     bool rightward,
                                                                                     engine::Vec2 base);
    /// Where the deal flies each place's cards.
    std::vector<CardSlots> listPositionCardsOnHandAccordingNumberCardsOfAllPlayers(
        const std::vector<CardList>& hands) const;
    std::vector<engine::Vec2> getThrowCardPosition(int place) const;

    // Drawing, taking and throwing (CardMoves.cpp).

    void drawCard(int place, CardValue value);
    /// `swapPlace` is the seat whose last discard makes up for the one taken.
    void takeCard(int place, int fromPlace, CardValue value, int swapPlace);
    void throwCard(int place, CardValue value);

    // Showing melds and laying off (ShownMelds.cpp).

    /// Melds that are on the table already are skipped.
    void showCardsQorn(int place, const MeldList& melds);
    void giveCards(const std::vector<PointGiveServerDefine>& layOffs, int place);

    // The end of the match (MatchEndDisplay.cpp).

    void preMatchEnd();
    void matchEnd(const PlayerResultData& winner, const std::vector<PlayerResultData>& others);

    // Offering the user's steps (StepHints.cpp). An empty list offers the last suggestion again.

    void hintDrawCard(bool show);
    void hintTakeCard(bool show, int fromPlace);
    void hintDanhBai(bool show);
    void hintSuggestShowCard(const CardList& cards, bool show);
    void hintGiveCard(bool show, const std::vector<PointGiveServerDefine>& layOffs);
    /// Hides the throw, show and give buttons, and the arrows.
    void hideAllButton();
    void showOrHideButtonXep(bool show);

    // Notices and highlights (TableNotices.cpp).

    void showNotifyWrong(const std::string& text);
    void removeAllEffectHighlight();

    // The user's hand (UserHand.cpp).

    /// Sends a card that is being dragged back to its slot.
    void forceUndrapAllCards();
    /// Shows the points of the cards outside melds in the user's score box.
    void calculateScoreCardOnHand();
    /// -1 for a card that is not in the hand.
    int getIndexCardOnHand(const VorlCard* card) const;
    /// Moves one card to another slot.
    void arrangeCardOnHand(int fromIndex, int toIndex);
    /// A drag begins: the selection is dropped.
    void startDrap();

    bool onTouchBegan(const engine::Touch& touch) override;
    void onTouchMoved(const engine::Touch& touch) override;
    void onTouchEnded(const engine::Touch& touch) override;
    void onTouchCancelled(const engine::Touch& touch) override;

private:
    /// Seconds that another seat's cards slide before they are revealed, and until they turn face up.
    static constexpr float kRevealSlide = 0.2f;
    static constexpr float kRevealTurn = 0.4f;

    enum class Skin { Hand, Table };
    enum class ActionTag { ShowHint = 100, GiveHint, MovedDiscard };

    /// Z orders in the root. The cards of a row count on from its entry.
    struct Z {
        static constexpr int kEndCard = 2000;
        static constexpr int kOtherHand = 3000;
        static constexpr int kDiscard = 4000;
        static constexpr int kUserMeld = 5000;
        static constexpr int kFlying = 6000;
        static constexpr int kArrow = 7000;
        static constexpr int kHandPanel = 8000;
        static constexpr int kButton = 9000;
    };

    // GPVorlControlCardLayer.cpp
    engine::Widget* findButton(std::string_view name);
    engine::Widget* addArrow();
    void showCardsOnHand(int place);
    void revealHand();
    /// Face down, and not yet on the table.
    VorlCard* newCard(CardValue value, Skin skin);
    /// Takes a card out of that seat's hand and gives one of the table's in its stead, open, where it lay.
    VorlCard* playFromHand(int place, CardValue value, int zOrder);

    // CardPositions.cpp
    /// The slot of a small card at that world point, in the root's space.
    VorlCardProperty tableSlot(engine::Vec2 world, int zOrder) const;
    CardSlots handSlots() const;
    /// The slots of another seat's row as it is now, in the root's space.
    CardSlots otherHandSlots(int place, int openCount) const;
    void playEffectSortCardsOnHand();
    void arrangeCardOnHandOtherUsers(int place, float seconds);
    /// Either of the two above; the user's hand moves at its own speed.
    void closeUpHand(int place, float otherSeconds);
    void arrangeListThrowCardExclude(int place);
    void arrangeCardOnQorn(float seconds);

    // CardMoves.cpp
    void drawIntoHand(CardValue value);
    void takeIntoHand(VorlCard* discard, CardValue value);
    void takeIntoRow(VorlCard* discard, int place);
    /// The card holds the last slot of the hand, hidden, while an effect flies there.
    VorlCard* reserveHandSlot(CardValue value);
    VorlCardProperty lastHandSlotInWorld() const;
    bool swapCardOnTable(int fromPlace, int toPlace, float delay);
    void slideMovedDiscard();

    // ShownMelds.cpp
    void showUserMelds(const MeldList& melds);
    void showOtherMelds(int place, const MeldList& melds);
    /// Makes the card at `index` of another seat's row that card. It turns up shortly; a taken card at once.
    VorlCard* revealInRow(int place, int index, CardValue value, bool taken);
    /// Returns the card's index among all the meld cards of that seat.
    int insertCardToListQorn(int place, int meldIndex, VorlCard* card);

    // MatchEndDisplay.cpp
    void matchEndEachUser(const PlayerResultData& result, bool isWinner, VorlResultType winnerType);
    CardList getListTakeCardWereNotShowed(int place, const CardList& taken) const;
    /// Both return the seconds until the cards have settled.
    float layOutUserRest(CardList values);
    float layOutOtherRest(int place, CardList values, const CardList& taken);
    void showScoreBox(int slot, bool isWinner);

    // StepHints.cpp
    void showButtonDrawCards(bool show);
    void showButtonTakeCards(bool show, engine::Vec2 position, bool arrowBeside = false);
    void showButtonDumpCards(bool show);
    void showButtonShowCards(bool show);
    void showButtonGiveCards(bool show);
    void hideDrawAndTake();
    void offerDiscard(int fromPlace);
    void markGiveTarget(const PointGive& target);

    // ActionButtons.cpp
    void onButtonTouch(const engine::Widget* button);
    void sendGetCard(int fromSlot);
    void tryThrow();
    void tryShow();
    void closeShowStep();
    void tryGive();
    void sendGive(const std::vector<PointGiveServerDefine>& layOffs);

    // TableNotices.cpp
    engine::Widget* showEffectHighlight(const std::string& name, engine::Node* parent, engine::Size size,
                                        engine::Vec2 position, int zOrder);
    void removeEffectHighlight(const std::string& name);
    void showEffectTakeCardParticle(engine::Vec2 position, int zOrder);

    // UserHand.cpp
    CardRow& hand() { return _seats[kUserPlace].hand; }
    VorlCard* touchedCard() const;
    void removeHandCardsByIndex(int cardIndex);
    /// No card stays selected or under the finger.
    void releaseHand();
    void arrangeCardOnHandQorn();
    void arrangeCardOnHandAfterPickCard();
    void highlightQorn(const MeldList& melds, bool withSound);

    /// The name of the frame around the discard that may be taken.
    static constexpr const char* kTakeHighlight = "TakeCard";

    GPVorlScene* _scene = nullptr;
    engine::Widget* _root = nullptr;
    engine::Widget* _handPanel = nullptr;
    engine::Widget* _drawButton = nullptr;
    engine::Widget* _takeButton = nullptr;
    engine::Widget* _throwButton = nullptr;
    engine::Widget* _showButton = nullptr;
    engine::Widget* _giveButton = nullptr;
    engine::Widget* _arrangeButton = nullptr;
    /// Over the take button, and over whichever other button is offered.
    engine::Widget* _takeHintArrow = nullptr;
    engine::Widget* _drawHintArrow = nullptr;
    engine::Handle<engine::Widget> _hintTemplate;
    engine::Handle<engine::Widget> _notice;
    std::map<std::string, std::vector<engine::Handle<engine::Widget>>> _highlightFrames;

    std::array<SeatCards, kPlaceCount> _seats;
    /// A discard that has joined another row but still lies in its old one.
    engine::Handle<VorlCard> _movedDiscard;

    ActionMode _actionMode = ActionMode::None;
    CardList _suggestedShow;
    std::vector<PointGive> _giveTargets;
    /// The dealt hand has been revealed.
    bool _handTouchEnabled = false;
    /// No card is flying into the hand.
    bool _sortEnabled = true;
};

}  // namespace quav
