#pragma once

#include <array>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Node.h"
#include "rules/VorlResultType.h"
#include "table/ScreenPlace.h"

namespace engine {
class ParticleSystem;
class SpriteFrame;
class Widget;
}  // namespace engine

namespace quav {

class GPVorlInterfaceLayer;
class GPVorlScene;
class MoneyBoxNode;
class VorlCard;
struct VorlCardProperty;

/// The short-lived effects above the cards: flying money and cards, rank and status marks, lay-off markers
/// and the steps of a jackpot round. Points are in the world; `place` is a place on the screen.
class GPVorlEffect : public engine::Node {
public:
    using Completion = std::function<void()>;

    void setGPScene(GPVorlScene* scene) { _scene = scene; }
    /// The effects go into `scene`, and the lay-off markers into `cardRoot`.
    void initLayout(engine::Size size, float scale, engine::Node* scene, engine::Node* cardRoot,
                    GPVorlInterfaceLayer* interfaceLayer);
    void setPositionOfTextBonus(engine::Vec2 point) { _bonusTextPoint = point; }
    /// Clears the table of marks and flights; their completions do not run.
    void reset();

    // Money.

    /// The user's amount flies to `to`; another seat's floats up at `from`, and nothing happens if it is 0.
    void showEffectScoreWinLose(bool winner, long long amount, double rate, bool withBonus, engine::Vec2 from,
                                engine::Vec2 to, int place, Completion completion, bool fast);
    /// The multiplier jumps from its ribbon onto the user's money box, which then shows the whole amount.
    void moveBonusToMoney(double amount, double rate);
    void showUserMoneyEffect(int place, double amount, engine::Vec2 point);

    // Marks.

    void showEffectRank(engine::Vec2 point, int place, VorlResultType result, int rank);
    /// Null for a rank that has no mark.
    engine::SpriteFrame* getRankEffectSpriteFrame(VorlResultType result, int rank) const;
    void showEffectMOM(engine::Widget* pattern, int place, engine::Vec2 point);
    void hideEffectMOM(int place);
    void showEffectTextReturn(engine::Widget* pattern, int place, engine::Vec2 point);

    // Cards.

    void showEffectDrawCard(const VorlCardProperty& from, const VorlCardProperty& to, Completion completion);
    void showEffectTakeCard(int value, float wait, const VorlCardProperty& from, const VorlCardProperty& to,
                            Completion completion);
    void showEffectHintGiveCard(engine::Widget* pattern, int place, int card, engine::Vec2 point);
    /// The markers over the user's hand follow their cards to the new slots, which are in `handPanel`.
    void updateEffectHintGiveCardAfterSortCardOnHand(engine::Node* handPanel,
                                                     const std::vector<engine::Handle<VorlCard>>& cards,
                                                     const std::vector<VorlCardProperty>& slots);
    void clearEffectHintGiveCard();

    // Jackpot rounds.

    void showStartRoundEffect(int round);
    /// A crown flies from the seat to the jackpot panel.
    void showWinConsecutive(int place, int streak);
    engine::Vec2 getWinConsecutivePosition(int place) const;
    /// A seat's fee, given as its change of money, flies to the pot.
    void showGiveJackpotMoney(int place, double amount);

private:
    enum class Z { Plain = 0, RankMark = 10, BonusRate = 20, UserMoney = 100 };

    template <class T>
    using ByPlace = std::array<T, kPlaceCount>;

    /// Adds the node to the root, at a point of the world.
    void put(engine::Node* node, engine::Vec2 point, engine::ZOrder zOrder = Z::Plain);
    void flyUserMoney(double amount, double rate, bool withBonus, engine::Vec2 from, engine::Vec2 to,
                      Completion completion, bool fast);
    void celebrate(engine::Node& mark);
    VorlCard* createFlyingCard(int value, const VorlCardProperty& from);
    void showPotGain();

    GPVorlScene* _scene = nullptr;
    engine::Handle<engine::Widget> _root;
    engine::Handle<engine::Node> _hintLayer;
    engine::Handle<engine::ParticleSystem> _sparks;
    ByPlace<std::map<int, engine::Handle<engine::Node>>> _hintsByCard;
    ByPlace<engine::Handle<engine::Node>> _rankHolders;
    ByPlace<engine::Handle<engine::Widget>> _noMeldMarks;
    engine::Handle<MoneyBoxNode> _userMoneyBox;
    engine::Vec2 _bonusTextPoint;
    double _feeTotal = 0;  ///< Of the fees shown since the pot last grew; not positive.
};

}  // namespace quav
