#pragma once

#include "engine/scene/Node.h"
#include "table/ScoreBoxNode.h"
#include "table/VorlSlotInfo.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace quav {

class Avatar;
class GPVorlInterfaceLayer;

/// The panel of one place at the table: avatar, name, money, level and the marks of turn and lead.
/// Its origin is the avatar's centre.
class GPVorlUserSlotNode : public engine::Node {
public:
    bool init() override;
    void initLayout(int orderIdx, ScoreBoxNode* scoreBox);

    virtual GPVorlInterfaceLayer* getgpVorlInterfaceLayer() const { return _interfaceLayer; }
    virtual void setgpVorlInterfaceLayer(GPVorlInterfaceLayer* layer) { _interfaceLayer = layer; }
    /// Where the panel belongs, in the world.
    engine::Vec2 getOriginalPosition() const { return _originalPosition; }
    void setOriginalPosition(engine::Vec2 world) { _originalPosition = world; }

    /// Empties the place.
    void reset();
    /// Somebody sits here, and so the panel shows. Not the same as engine::Node::isActive.
    bool isActive() const { return _seated; }
    void setActive(bool seated);

    VorlSlotInfo* getSlotInfo() const { return _record; }
    void setSlotInfo(VorlSlotInfo* record);
    int getSlotIdx() const { return _slot; }
    /// Shows the whole record at once.
    void updateInfo();
    /// These two run towards the record's values.
    void updateMoney();
    void updateLevel();

    /// Counts to the amount in about a second, whatever the flag.
    void setMoney(double target, bool animate);
    void setLevelExp(int level, int current, int total, bool animate);

    /// The dots of a player who is thinking.
    void setPlaying(bool playing);
    void setOnTurn(bool onTurn);
    /// The crown of the seat that leads a jackpot round.
    void setRank1(bool leads);
    /// The flag of the seat that shows its melds first.
    void setShowQornFirst(bool first);

    ScoreBoxNode* getScoreBoxNode() const { return _scoreBox; }
    engine::Widget* getLayoutRoot() const { return _root; }
    /// Where the money stands once the panel has arrived at its place.
    engine::Vec2 getPositionTextMoneyOnScreen() const;

private:
    struct Progress {
        int level = 0;
        int current = 0;
        int total = 0;

        float perMille() const;
    };

    void settleMoney(double money);
    void showMoney(double money);
    void showLevel();
    void settleLevel(const Progress& progress);
    void stepLevel(const Progress& target);
    void showDots(int count);

    GPVorlInterfaceLayer* _interfaceLayer = nullptr;
    engine::Handle<VorlSlotInfo> _record;
    engine::Handle<ScoreBoxNode> _scoreBox;
    int _slot = kNoSlot;
    bool _seated = false;
    engine::Vec2 _originalPosition;

    engine::Widget* _root = nullptr;
    Avatar* _avatar = nullptr;
    engine::Text* _moneyLabel = nullptr;
    /// A panel may lack these three.
    engine::Text* _levelLabel = nullptr;
    engine::Slider* _levelBar = nullptr;
    engine::Widget* _dots = nullptr;
    float _rootScale = 1;
    float _moneyScale = 1;

    double _moneyShown = 0;  ///< What the label shows, in the middle of a count too.
    Progress _progressShown;
    double _barValue = 0;  ///< Per mille.
};

}  // namespace quav
