// Building the table, and what its layers ask of each other.

#include "table/GPVorlScene.h"

#include "bridge/RemoteConfig.h"
#include "cards/GPVorlControlCardLayer.h"
#include "cards/GPVorlDealCardLayer.h"
#include "common/SoundManager.h"
#include "common/UserData.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Widget.h"
#include "popups/NotifyPopup.h"
#include "server/profile/SvrUserProfile.h"
#include "table/GPVorlEffect.h"
#include "table/GPVorlInterfaceLayer.h"
#include "table/GPVorlSlotManager.h"
#include "table/TableZOrder.h"
#include "table/TutorialView.h"
#include "ui/base/BoardID.h"
#include "ui/base/ScreenScale.h"

namespace quav {
namespace {

constexpr int kCardBack = 0;

}  // namespace

// Only stores the room's values here. The layers are built in initScreen, which runs once the
// resources have been loaded.
engine::Scene* GPVorlScene::createScene(CityType city, int table, double bet, float bonusRate, float spare,
                                        bool jackpot) {
    auto* layer = engine::create<GPVorlScene>();
    layer->initRoom(city, table, bet, bonusRate, spare, jackpot);
    // A count of 0 or less leaves the slot manager's number of slots as it is.
    if (const int seatCount = SvrUserProfile::getNumberPlayer(city); seatCount > 0) {
        layer->_seats->setNumSlot(seatCount);
    }
    return wrapInScene(layer);
}

// The slot manager is a shared instance, so it may still hold the seats of an earlier table;
// seatUser clears them before it adds the user.
GPVorlScene::GPVorlScene() : _seats(GPVorlSlotManager::getInstance()) {}

GPVorlScene::~GPVorlScene() = default;

// Touches no layer, because it runs before they exist. handleRejoinGame calls it again for another
// bet and then updates the heads-up layer itself.
void GPVorlScene::initRoom(CityType city, int table, double bet, float bonusRate, float spare, bool jackpot) {
    _city = city;
    _table = table;
    _bet = bet;
    _bonusRate = bonusRate;
    _spare = spare;
    _jackpot = jackpot;
}

// buildLayers has to come before the rest, since the later steps use the layer pointers, which are
// null until then. The wait for the first match starts last, when the table is complete.
void GPVorlScene::initScreen() {
    setKeysEnabled(true);
    buildLayers();
    onAllRoundCompleted();
    initGame();
    _hud->setRoomInfo(_city, _table, _bet, _bonusRate, _spare);
    _claimParticle = engine::create<engine::ParticleSystem>("particle/test3.plist");
    _claimParticle->setVisible(false);
    changeLanguage();
    waitToStart(kSecondsAfterJoining);
}

void GPVorlScene::buildLayers() {
    const float scale = screenScale();
    // The size that fills the window once it is scaled: a window 1280 wide at scale 0.8 needs a
    // layout 1600 wide.
    const engine::Size layoutSize{_winSize.width / scale, _winSize.height / scale};

    // Built first because the others draw on it: the dealer takes its deal points and its draw
    // card position, and the effects take its bonus text position. The effects also need the
    // cards' root, so they come last.
    _hud = engine::create<GPVorlInterfaceLayer>();
    _hud->setGPScene(this);
    _hud->initLayout(layoutSize, scale);

    _cards = engine::create<GPVorlControlCardLayer>();
    _cards->setGameVorl(this);
    _cards->initLayout(layoutSize, scale);

    _dealer = GPVorlDealCardLayer::createLayerForGame(layoutSize, scale, {}, _hud->getListDealCardPosition(),
                                                      kUserPlace, _hud->getDrawCardPos(), kCardBack);
    _dealer->setDealCardCallback(
        {}, [this] { onDealCardCallback(); }, [this] { posDealCardCallback(); });
    _dealer->setVisible(false);
    _dealer->setCascadeOpacity(true);

    _effects = engine::create<GPVorlEffect>();
    _effects->setGPScene(this);
    _effects->initLayout(layoutSize, scale, this, _cards->getLayoutRoot(), _hud);
    _effects->setPositionOfTextBonus(_hud->getPositionTextBonus());

    for (Node* layer : std::initializer_list<Node*>{_hud, _dealer, _cards, _effects}) {
        addChild(layer, TableZOrder::Layers);
    }
    _cards->alignChildrenPostion(_hud->getDrawCardPos());
}

// Clears the layers before the deck is prepared and the user seated. clearTableForNextMatch
// repeats the first two steps but keeps the seats.
void GPVorlScene::initGame() {
    reset();
    prepareDeck();
    seatUser();
    restartMusic();
    _exitAdsEnabled = RemoteConfig::getBoolean("function_ads_show_exit_game_enable", false);
    resetInterstitialCount();
}

void GPVorlScene::seatUser() {
    VorlSlotInfo user;
    user.copyFrom(*UserData::getInstance());
    user.setReady(true);
    user.setSlotIdx(kUserSlot);
    user.setMain(true);
    _seats->clearAllSlot();
    _seats->addSlot(user);
    // The heads-up layer gets the manager's own record, not the local one, which is gone when this
    // method returns.
    _hud->setMainSlot(_seats->getSlotInfo(kUserSlot), _cards->getLayoutRoot());
}

// Ends with one empty hand for each place, so that a hand can be stored by its place straight
// away. The room's values and the jackpot round are not assigned here, as both go on from one
// match to the next.
void GPVorlScene::reset() {
    _dealer->reset();
    _hud->reset();
    _cards->reset();
    _effects->reset();
    _handsReceived = 0;
    _dealtHands.assign(kPlaceCount, {});
    _turnActionOrderIdx = kNoPlace;
}

int GPVorlScene::placeOf(int slot) const {
    return _seats->getSlotOrderIdx(slot);
}

void GPVorlScene::setSeatMoney(int slot, double money) {
    if (VorlSlotInfo* seat = _seats->getSlotInfo(slot)) {
        seat->setMoney(money);
    }
}

void GPVorlScene::setUserSeatLevel(int level, int experience, int experienceNeeded) {
    // Used without a null check, so seatUser must have added the user's record before.
    VorlSlotInfo& seat = *_seats->getSlotInfo(kUserSlot);
    seat.setLevel(level);
    seat.setLevelCurrentExp(experience);
    seat.setLevelTotalExp(experienceNeeded);
}

// Leaves the music alone when the user has turned it off.
void GPVorlScene::restartMusic() {
    if (UserData::getInstance()->getSoundBackground()) {
        SoundManager::getInstance()->stopBackgroundMusicAuto();
        SoundManager::getInstance()->playBackgroundMusicAuto();
    }
}

// Returns the new popup so that a caller can adjust it, as showMoneyRequired does with its size.
NotifyPopup* GPVorlScene::showNotice(const std::string& message) {
    removePopup(BoardID::Notify);
    return NotifyPopup::show(this, message);
}

// Hiding looks the view up by its name, so it does nothing when no tutorial is open, and depends
// on that name staying the same.
void GPVorlScene::showTutorial(bool visible) {
    if (visible) {
        addChild(TutorialView::createWithRules(), kPopupZOrder);
    } else if (Node* help = childByName("TutorialView")) {
        help->removeFromParent();
    }
}

// Like the forwarders below, this needs _hud, which is null until buildLayers has run.
const GPVorlScene::Points& GPVorlScene::getThrowPos() const {
    return _hud->getThrowPos();
}

const GPVorlScene::Points& GPVorlScene::getDealPos() const {
    return _hud->getDealPos();
}

const GPVorlScene::Points& GPVorlScene::getScorePos() const {
    return _hud->getScorePos();
}

engine::Vec2 GPVorlScene::getThrowCardMainUserPos() const {
    return _hud->getThrowCardMainUserPos();
}

engine::Vec2 GPVorlScene::getQornCardMainUserPos() const {
    return _hud->getQornCardMainUserPos();
}

engine::Vec2 GPVorlScene::getRealPositionOfDrawCardAtBase() const {
    return _hud->getRealCardOnDrawCardPosition();
}

void GPVorlScene::setVisibleScoreBox(bool visible, int score, int slot, engine::Vec2 point,
                                     VorlResultType result) {
    _hud->setVisibleScoreBox(visible, score, slot, point, result);
}

void GPVorlScene::updateScoreBox(int score, int slot) {
    _hud->updateScoreBox(score, slot);
}

}  // namespace quav
