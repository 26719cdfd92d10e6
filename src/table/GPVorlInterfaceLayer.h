#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "common/JsonFwd.h"
#include "common/Language.h"
#include "engine/scene/Layer.h"
#include "rules/VorlResultType.h"
#include "server/profile/CityType.h"
#include "table/ScreenPlace.h"
#include "ui/base/LayoutHelpers.h"

namespace quav {

class DeckView;
class GPVorlScene;
class GPVorlUserSlotNode;
class HourlyBonusButton;
class JackpotPanel;
class MoneyFollower;
class ScoreBoxNode;
class VideoButtons;
class VorlSlotInfo;
enum class HourlyBonusState;

/// The table's heads-up layer: the table itself, the deck, the seat panels, the buttons along the edge, the
/// rewards and the jackpot panel. It also tells the other layers where things go. Points are in the world;
/// a `slot` is a seat's number in messages, a `place` its position on the screen.
class GPVorlInterfaceLayer : public engine::Layer {
public:
    using Points = std::vector<engine::Vec2>;

    /// The scale of a card that lies on the deck.
    static inline float _scaleDrawCard = 1;

    GPVorlInterfaceLayer();
    ~GPVorlInterfaceLayer() override;

    void setGPScene(GPVorlScene* scene) { _scene = scene; }
    /// Once, after `setGPScene`. `size` is the screen's, divided by `scale`.
    void initLayout(engine::Size size, float scale);
    void changeLanguage(Language language);
    /// A full deck and no scores.
    void reset();
    /// Leaves only the floor.
    void hideLayerForQuit();
    void checkAndEnableEventDecorLayer();

    // Points, by place where there are four, and templates.

    const Points& getThrowPos() const { return markers("MarkerThrowCardPos"); }
    const Points& getDealPos() const { return markers("MarkerDealCardPos"); }
    const Points& getScorePos() const { return markers("MarkerScore"); }
    const Points& getListWinConsecutivePosition() const { return markers("MarkerShowWinConsecutive"); }
    const Points& getListDealCardPosition() const { return getDealPos(); }
    Points getListDealCardPosition(const std::vector<int>& places) const;
    /// Where the user's discards move once melds lie beside them, and where those melds start.
    engine::Vec2 getThrowCardMainUserPos() const { return markers("MarkerThrowCardPosIfHaveQorn").front(); }
    engine::Vec2 getQornCardMainUserPos() const { return markers("MarkerQornCardPos").front(); }
    engine::Vec2 getPositionTextBonus() const;
    engine::Vec2 getPositionTextMoneyOnScreen(int slot) const;

    engine::Widget* getLayoutEffectHint() const { return layoutTemplate("LayoutEffectHint"); }
    engine::Widget* getLayoutStartRound() const { return layoutTemplate("LayoutStartRound"); }
    engine::Widget* getLayoutWinConsecutiveTemplate() const { return layoutTemplate("LayoutWinConsecutive"); }

    // Seats.

    /// Null for a slot without a place.
    GPVorlUserSlotNode* getSlotNode(int slot) const;
    /// The user's panel and score box go into `parent`, above the cards.
    void setMainSlot(VorlSlotInfo* record, engine::Node* parent);
    void addSlot(VorlSlotInfo* record);
    void runUserJoinRoomAnimation(int slot);
    void setUserOnTurn(int place);
    void resetUserOnTurn();
    void setAllUserTurnOff();
    void updateMoney();
    void updateMoney(int place);
    void updateLevel();
    void setUserRank1(int place, bool leads);
    void setShowQornFirst(int place);

    // Scores and marks.

    void setVisibleScoreBox(bool visible, int score, int slot, engine::Vec2 point, VorlResultType result);
    void setVisibleScoreBoxPlayingScore(bool visible, int score, int slot, engine::Vec2 point);
    void updateScoreBox(int score, int slot);
    /// Shows the user's running score.
    void finishDealCard();
    void showStatusMom(int slot);
    void hideStatusMom(int slot);
    void hideStatusMom();
    void showStatusReturn(int slot);
    void showEffectRank(int place, VorlResultType result, int rank);
    /// The seat's panel counts to its record's money when the amount has been shown.
    void showEffectScoreWinLose(bool winner, long long amount, double bonusRate, bool withBonus, int place,
                                bool fast);

    // The deck.

    void initCards();
    int getNumTakeCard() const;
    /// With `oneCard`, only the card just drawn disappears; otherwise all that are left show or hide.
    void setNumTakeCard(int count, bool oneCard, bool visible);
    void setVisibleDrawCard(bool visible);
    void setVisibleLayoutDrawCard(bool visible);
    /// The deck's bottom card, and its top card.
    engine::Vec2 getDrawCardPos() const;
    engine::Vec2 getRealCardOnDrawCardPosition() const;

    // The room and the buttons.

    void setRoomInfo(CityType city, int table, double bet, float bonusRate, float spare);
    void initTable(int table);
    void setBetMoney(long long bet);
    /// The ribbon shows any rate but 1.
    void setBonusRate(float rate);
    void showLayoutBonus(bool visible);
    void showLayoutContinue(bool visible);
    void setChangeBetEnabled(bool enabled);
    /// The badge on the quit button: something waits in the lobby.
    void showNotifyBack(bool visible);
    /// The user has asked to leave. Setting it tells the scene.
    bool getQuitState() const { return _quitRequested; }
    void setQuitState(bool requested);
    /// Sets the quit state, after a question if that would forfeit a share of the pot.
    void requestQuit();

    // Rewards.

    void showLayoutRewards(bool visible);
    void updateLayoutRewards(const JsonValue& answer);
    void onVideoAdsMoney(const JsonValue& answer);
    void onHourlyBonusData(const JsonValue& answer);
    void setHourlyBonusButtonState(HourlyBonusState state, double secondsLeft, double amount);

    // The jackpot panel.

    static constexpr int kUnchanged = -1;
    /// Either may be kUnchanged, which leaves that text as it is.
    void setRoundJackpot(double pot, int round);
    void hideJackpotMoney(float seconds);
    /// Who holds the streak; null for nobody.
    void setRoundJackpotUser(const VorlSlotInfo* seat);
    void setRoundJackpotWinConsecutive(int streak);
    void showJackpotRound(bool visible);
    void showEffectJackpotEndRound();
    void runJackpotBackgroundAnimation(bool running);
    void speedUpJackpotBackgroundAnimation(bool fast);
    engine::Vec2 getPositionJackpotMoneyOnScreen() const;
    engine::Vec2 getPositionJackpotOnScreen() const;
    /// The origin for a streak that has no crown.
    engine::Vec2 getWinConsecutiveIconPosition(int streak) const;

private:
    const Points& markers(const char* name) const { return GameUtils::getLayoutPosition(_positions, name); }
    engine::Widget* layoutTemplate(const char* name) const {
        return GameUtils::getLayoutTemplate(_templates, name);
    }

    engine::Widget* moveToScene(const char* name, float scale);
    void initButtons();
    void initRoomInfo();
    void initRewards();
    void initSeats();
    /// The user's seat goes to each figure taken. In between, the match moves the seat's money itself:
    /// a taken card pays at once, while the client's figure waits for the settlement; fees and the settlement
    /// reach the seat as their effects arrive.
    void followUserMoney(double money);
    void openSettings();
    void explainBonus();

    /// Null outside the four places.
    GPVorlUserSlotNode* panelAt(int place) const;
    /// Null unless somebody sits there.
    GPVorlUserSlotNode* seatedPanelAt(int place) const;
    ScoreBoxNode* scoreBoxOf(int slot) const;

    GPVorlScene* _scene = nullptr;
    engine::Widget* _root = nullptr;
    engine::Widget* _content = nullptr;
    LayoutTemplates _templates;
    LayoutPositions _positions;
    std::array<engine::Handle<GPVorlUserSlotNode>, kPlaceCount> _panels;

    std::unique_ptr<DeckView> _deck;
    std::unique_ptr<VideoButtons> _videoButtons;
    std::unique_ptr<HourlyBonusButton> _hourlyButton;
    std::unique_ptr<JackpotPanel> _jackpot;
    std::unique_ptr<MoneyFollower> _userMoney;
    std::uint64_t _userMoneyTaken = 0;  ///< How many figures had been taken when the seat last looked.

    engine::Widget* _ribbon = nullptr;
    engine::Vec2 _ribbonHome;
    bool _ribbonWanted = false;  ///< False from the moment it starts to slide out.
    double _bonusRate = 1;
    engine::Handle<engine::Widget> _continueBlock;
    engine::Vec2 _continueHome;
    bool _quitRequested = false;
};

}  // namespace quav
