/*
 * Builds a panel and a score box for each place, then fills, moves and marks them as players sit
 * down, take turns and gain or lose money. initSeats must run first; setMainSlot and addSlot later
 * bind a seat's record and attach the panel to a parent if it has none yet. Callers name a slot or
 * a place: getSlotNode converts a slot, panelAt answers an invalid place with null, and
 * seatedPanelAt also wants the panel active. Home positions and markers are world points, which
 * moveToWorld converts for the node's parent.
 */
#include <utility>

#include "cards/GPVorlControlCardLayer.h"
#include "channel/Slot.h"
#include "common/Numbers.h"
#include "engine/action/Actions.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlSlotManager.h"
#include "table/GPVorlUserSlotNode.h"
#include "table/TableZOrder.h"
#include "ui/widgets/ClientMoney.h"
#include "ui/widgets/MoneyFollower.h"

// The heads-up layer's seats: their markers, panels and score boxes.

namespace quav {
namespace {

using namespace engine::actions;

constexpr int kOpponentZOrder = 100;
// Above every card.
constexpr int kUserZOrder = 10000;

// "LayoutSlotMain", "LayoutSlot1" and so on.
std::string nameAtPlace(const std::string& stem, int place) {
    return stem + (place == kUserPlace ? "Main" : std::to_string(place));
}

// The direction in which a place's side of the screen lies.
engine::Vec2 outwards(int place) {
    // In the order of the places: 1 lies towards positive x, 2 towards positive y, 3 towards
    // negative x. The entry for 0 is zero, so a shift along it leaves a node where it is.
    constexpr std::array<engine::Vec2, kPlaceCount> kDirections{{{0, 0}, {1, 0}, {0, 1}, {-1, 0}}};
    return kDirections[place];
}

// The order matters: the panel is cleared before the new record goes in, and refreshed only once
// it holds that record.
void seat(GPVorlUserSlotNode& panel, VorlSlotInfo* record) {
    panel.reset();
    panel.setActive(true);
    panel.setSlotInfo(record);
    panel.updateInfo();
}

void markTurn(GPVorlUserSlotNode& panel, bool onTurn) {
    panel.setOnTurn(onTurn);
    panel.setPlaying(onTurn);
}

// A node without a parent stays where it is.
void moveToWorld(engine::Node& node, engine::Vec2 point) {
    if (node.parent()) {
        node.setPosition(node.parent()->toLocal(point));
    }
}

}  // namespace

void GPVorlInterfaceLayer::initSeats() {
    engine::Widget* seats = _content->child("LayoutUserSlot4");
    engine::Widget* cardAreas = _content->child("LayoutCardsOnTable");
    // Files each named marker of a layout in _positions. No place is passed along, so the
    // ascending loop below is what makes markers(name)[place] line up.
    const auto store = [this](Node* layout, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            GameUtils::setLayoutPosition(_positions, name, layout);
        }
    };

    for (int place = 0; place < kPlaceCount; ++place) {
        engine::Widget* seatArea = seats->child(nameAtPlace("LayoutSlot", place));
        engine::Widget* cardArea = cardAreas->child(nameAtPlace("LayoutCardsSlot", place));
        if (place == kUserPlace) {
            store(seatArea, {"ScoreNodeMain"});
            store(cardArea, {"MarkerThrowCardPosIfHaveQorn", "MarkerQornCardPos"});
        }
        store(seatArea,
              {"MarkerShowWinConsecutive", "MarkerDealCardPos", "MarkerShowStatusPos", "MarkerScore"});
        store(cardArea, {"MarkerThrowCardPos"});

        auto* scoreBox = engine::create<ScoreBoxNode>();
        scoreBox->show(false, 0, VorlResultType::Covered);
        auto* panel = engine::create<GPVorlUserSlotNode>();
        panel->setgpVorlInterfaceLayer(this);
        // The seat area itself stands in where it has no MarkerPanel. Its world position has to be
        // read now, as the areas leave the tree after the loop.
        const Node* ownMarker = seatArea->childByName("MarkerPanel");
        panel->setOriginalPosition((ownMarker ? ownMarker : seatArea)->worldPosition());
        panel->initLayout(place, scoreBox);
        _panels[place] = panel;
    }
    seats->removeFromParent();
    // The mark that followUserMoney compares with, noted before the follower exists so that its
    // first call already has one.
    _userMoneyTaken = ClientMoney::taken();
    _userMoney = std::make_unique<MoneyFollower>(*_panels[kUserPlace],
                                                 [this](double money) { followUserMoney(money); });
}

// Stores the current mark and compares it with the previous one in a single step. If the mark went
// from 4 to 5, the exchange returns 4, keeps 5 and the method goes on; the next call at 5 returns
// at once.
void GPVorlInterfaceLayer::followUserMoney(double money) {
    if (ClientMoney::taken() == std::exchange(_userMoneyTaken, ClientMoney::taken())) {
        return;
    }
    VorlSlotInfo* user = GPVorlSlotManager::getInstance()->getSlotInfo(kUserSlot);
    // Compared as whole amounts: with 1500 in the record, a figure of 1500.7 is cut to 1500, and
    // neither the record nor the panel is touched.
    if (user && user->getMoney() != truncateTo<std::int64_t>(money)) {
        user->setMoney(money);
        updateMoney(kUserPlace);
    }
}

// Gives one point for each entry, in the order of the list, so a place named twice yields its
// point twice.
GPVorlInterfaceLayer::Points GPVorlInterfaceLayer::getListDealCardPosition(
    const std::vector<int>& places) const {
    Points points;
    for (const int place : places) {
        points.push_back(getDealPos()[place]);
    }
    return points;
}

// Panels.

GPVorlUserSlotNode* GPVorlInterfaceLayer::panelAt(int place) const {
    // The bounds check of the seat lookups. Methods that can be given an invalid place go through
    // here and test for null.
    return isPlace(place) ? _panels[place].get() : nullptr;
}

GPVorlUserSlotNode* GPVorlInterfaceLayer::seatedPanelAt(int place) const {
    GPVorlUserSlotNode* panel = panelAt(place);
    return panel && panel->isActive() ? panel : nullptr;
}

GPVorlUserSlotNode* GPVorlInterfaceLayer::getSlotNode(int slot) const {
    return panelAt(placeOfSlot(slot));
}

engine::Vec2 GPVorlInterfaceLayer::getPositionTextMoneyOnScreen(int slot) const {
    // The panel is used without a null check, so the slot must map to a valid place; scoreBoxOf
    // has the same precondition.
    return getSlotNode(slot)->getPositionTextMoneyOnScreen();
}

// The user's counterpart of addSlot. The scene passes the cards' layout root as the parent, which
// puts the panel among the cards, where its z order counts. A later call replaces the record but
// neither moves the panel nor plays the joining animation.
void GPVorlInterfaceLayer::setMainSlot(VorlSlotInfo* record, Node* parent) {
    GPVorlUserSlotNode* panel = _panels[kUserPlace];
    seat(*panel, record);
    if (!panel->parent()) {
        parent->addChild(panel, kUserZOrder);
        parent->addChild(panel->getScoreBoxNode(), kUserZOrder + 1);
        moveToWorld(*panel, panel->getOriginalPosition());
    }
}

void GPVorlInterfaceLayer::addSlot(VorlSlotInfo* record) {
    // A null record counts as having no slot. That, or a slot without a valid place, ends the call
    // before a panel is touched.
    const int slot = record ? record->getSlotIdx() : kNoSlot;
    GPVorlUserSlotNode* panel = slot == kNoSlot ? nullptr : getSlotNode(slot);
    if (!panel) {
        return;
    }
    seat(*panel, record);
    if (!panel->parent()) {
        _content->addChild(panel, kOpponentZOrder);
        // The box hangs on the scene and not on _content, so it does not inherit the content's
        // scale and has to be given it.
        panel->getScoreBoxNode()->setScale(_content->scale());
        _scene->addChild(panel->getScoreBoxNode(), TableZOrder::Layers);
    }
    // Needed on every join, not just the first: the animation takes the current position as its
    // target, so a panel still displaced by an earlier slide would settle in the wrong spot.
    moveToWorld(*panel, panel->getOriginalPosition());
    runUserJoinRoomAnimation(slot);
}

void GPVorlInterfaceLayer::runUserJoinRoomAnimation(int slot) {
    constexpr float kDistance = 150;
    constexpr float kSeconds = 0.6f;

    const int place = placeOfSlot(slot);
    if (GPVorlUserSlotNode* panel = panelAt(place)) {
        // Home is read before the panel is shifted. At place 3, a panel at x 200 starts invisible
        // at 50 and slides back to 200 while it fades in.
        const engine::Vec2 home = panel->position();
        panel->setPosition(home + outwards(place) * kDistance);
        panel->setOpacity(0);
        panel->run(together(eased(Ease::ExponentialOut, moveTo(kSeconds, home)), fadeIn(kSeconds)));
    }
}

// Marks one panel and unmarks the others in the same pass. An invalid place leaves the marks as
// they are; clearing them is the job of resetUserOnTurn.
void GPVorlInterfaceLayer::setUserOnTurn(int place) {
    if (const GPVorlUserSlotNode* playing = panelAt(place)) {
        for (GPVorlUserSlotNode* panel : _panels) {
            markTurn(*panel, panel == playing);
        }
    }
}

void GPVorlInterfaceLayer::resetUserOnTurn() {
    for (GPVorlUserSlotNode* panel : _panels) {
        markTurn(*panel, false);
    }
}

void GPVorlInterfaceLayer::setAllUserTurnOff() {
    resetUserOnTurn();
}

void GPVorlInterfaceLayer::updateMoney() {
    for (int place = 0; place < kPlaceCount; ++place) {
        updateMoney(place);
    }
}

void GPVorlInterfaceLayer::updateMoney(int place) {
    if (GPVorlUserSlotNode* panel = seatedPanelAt(place)) {
        panel->updateMoney();
    }
}

void GPVorlInterfaceLayer::updateLevel() {
    for (GPVorlUserSlotNode* panel : _panels) {
        if (panel->isActive()) {
            panel->updateLevel();
        }
    }
}

void GPVorlInterfaceLayer::setUserRank1(int place, bool leads) {
    if (GPVorlUserSlotNode* panel = panelAt(place)) {
        panel->setRank1(leads);
    }
}

// For an invalid place panelAt returns null, which equals no panel, so the flag is cleared on all
// of them.
void GPVorlInterfaceLayer::setShowQornFirst(int place) {
    for (GPVorlUserSlotNode* panel : _panels) {
        panel->setShowQornFirst(panel == panelAt(place));
    }
}

// Score boxes.

ScoreBoxNode* GPVorlInterfaceLayer::scoreBoxOf(int slot) const {
    return getSlotNode(slot)->getScoreBoxNode();
}

// The sideways shift is half the box's scaled width, against the seat's outward direction. A box
// 80 wide at scale 0.5 moves 20 towards negative x at place 1 and 20 towards positive x at place
// 3; where the direction has no x part it stays on the point.
void GPVorlInterfaceLayer::setVisibleScoreBox(bool visible, int score, int slot, engine::Vec2 point,
                                              VorlResultType result) {
    ScoreBoxNode* box = scoreBoxOf(slot);
    moveToWorld(*box, point);
    // The point is the end of a side seat's row, which grows towards the middle; the box lies beyond it.
    box->setPositionX(box->position().x -
                      outwards(placeOfSlot(slot)).x * box->getSize().width * box->scale() / 2);
    box->show(visible, score, result);
}

// Centres on the point as given, without the sideways shift of setVisibleScoreBox, and shows a
// running score in place of a result.
void GPVorlInterfaceLayer::setVisibleScoreBoxPlayingScore(bool visible, int score, int slot,
                                                          engine::Vec2 point) {
    ScoreBoxNode* box = scoreBoxOf(slot);
    moveToWorld(*box, point);
    box->showUserScore(visible, score);
}

void GPVorlInterfaceLayer::updateScoreBox(int score, int slot) {
    scoreBoxOf(slot)->setScore(score);
}

// The box appears with 0 before the control layer is asked to work out the hand's score.
// ScoreNodeMain is stored for the user's place alone, hence front() and not an index by place.
void GPVorlInterfaceLayer::finishDealCard() {
    setVisibleScoreBoxPlayingScore(true, 0, kUserSlot, markers("ScoreNodeMain").front());
    _scene->getControlLayer()->calculateScoreCardOnHand();
}

}  // namespace quav
