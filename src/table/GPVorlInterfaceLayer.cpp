/*
 * Builds the heads-up layer from its layout file and passes requests about the deck on to
 * `DeckView`. `initLayout` keeps `_root` in this layer, sets the templates aside by name, and
 * moves the continue block and the jackpot panel into the scene. It needs the scene to be set, and
 * the other methods here work on what it has built. `initTable` may be called again to change the
 * table's picture.
 */
#include "table/GPVorlInterfaceLayer.h"

#include "common/Text.h"
#include "engine/ui/Widgets.h"
#include "table/DeckView.h"
#include "table/GPVorlScene.h"
#include "table/GPVorlUserSlotNode.h"
#include "table/JackpotPanel.h"
#include "table/TableZOrder.h"
#include "ui/base/FitToScreen.h"
#include "ui/widgets/Ambience.h"
#include "ui/widgets/ClickSound.h"
#include "ui/widgets/EventDecoration.h"
#include "ui/widgets/HourlyBonusButton.h"
#include "ui/widgets/MoneyFollower.h"
#include "ui/widgets/VideoButtons.h"

// Building the layer, and its deck. The seats, marks, buttons and rewards have files of their own.

namespace quav {
namespace {

constexpr int kRootZOrder = 100;

}  // namespace

// Both are defined here because the header only declares the classes that its `unique_ptr` members
// hold. Destroying those members needs the full types, which this file includes.
GPVorlInterfaceLayer::GPVorlInterfaceLayer() = default;
GPVorlInterfaceLayer::~GPVorlInterfaceLayer() = default;

void GPVorlInterfaceLayer::initLayout(engine::Size size, float scale) {
    engine::Widget* file = engine::loadLayout("ui/GameplayScene/Vorl/GPVorlInterfaceLayer.csb");
    _root = file->child("Root");
    addChild(_root, kRootZOrder);
    _content = _root->find("LayoutContent");
    fitToScreen(*_content, size, scale);
    // The header's getters ask for templates by these same names, so a renamed layout has to
    // change in both places.
    for (const char* name :
         {"LayoutStartRound", "LayoutWinConsecutive", "LayoutEffectHint", "LayoutMom", "LayoutTaiLuot"}) {
        GameUtils::setLayoutTemplate(_templates, name, file);
        if (!_templates[name]) {
            _templates[name] = file->child(name);  // A stand-in, and the layout is reported as broken.
        }
    }

    // The block is moved before `initButtons` runs, because that hangs click handlers on it. Its
    // home is read after the move, when its position is in the scene's coordinates, the ones
    // `showLayoutContinue` slides it in.
    _continueBlock = moveToScene("LayoutContinue", scale);
    _continueHome = _continueBlock->position();
    showLayoutContinue(false);

    engine::Widget* jackpotPanel = moveToScene("LayoutJackpot", scale);
    onClickWithSound(jackpotPanel, [scene = _scene] { scene->openRoundPopup(); });
    _jackpot = std::make_unique<JackpotPanel>(jackpotPanel);

    _deck = std::make_unique<DeckView>(_content->child("LayoutDrawCard"));
    // The member is static, so it is shared by all users of the class and stays 1 until a layer
    // has been laid out.
    _scaleDrawCard = _deck->cardScale();

    initButtons();
    initRoomInfo();
    initRewards();
    initSeats();
    playAmbience(_content->child("Lantern"));
    checkAndEnableEventDecorLayer();
}

// Lifts a part of the layout above the cards, where it looks as it did.
engine::Widget* GPVorlInterfaceLayer::moveToScene(const char* name, float scale) {
    engine::Widget* part = _content->child(name);
    // The world position has to be read while the part still hangs in `_content`, before
    // `addChild` gives it a new parent. The scale is set by hand because the part no longer lies
    // under the content that was fitted with it.
    part->setPosition(_scene->toLocal(part->worldPosition()));
    part->setScale(scale);
    _scene->addChild(part, TableZOrder::Overlay);
    return part;
}

// The argument is unused; the words come from `text`, which is not told a language here. Every
// entry of `_panels` must be filled by now, as none is tested for null.
void GPVorlInterfaceLayer::changeLanguage(Language) {
    const auto write = [this](const char* label, const std::string& words) {
        _content->find<engine::Text>(label)->setText(words);
    };
    write("TextRoomTitle", formatText("{0}:", text(TextId::Room)));
    write("TextBetTitle", formatText("{0}:", text(TextId::Bet)));
    write("TextBonusTitle", text(TextId::Bonus));
    _continueBlock->child<engine::Button>("ButtonContinue")->setLabel(text(TextId::Continue));
    _continueBlock->child<engine::Button>("ButtonChooseBet")->setLabel(text(TextId::ChooseBet));
    _videoButtons->changeLanguage();
    _hourlyButton->changeLanguage();
    _jackpot->changeLanguage();
    for (const GPVorlUserSlotNode* panel : _panels) {
        panel->getScoreBoxNode()->changeLanguage();
    }
}

void GPVorlInterfaceLayer::reset() {
    setNumTakeCard(kDeckSize, false, true);
    for (const GPVorlUserSlotNode* panel : _panels) {
        panel->getScoreBoxNode()->show(false, 0, VorlResultType::Covered);
    }
}

// Only direct children of `_root` are stopped and hidden. The continue block and the jackpot panel
// now belong to the scene, so this leaves them as they are.
void GPVorlInterfaceLayer::hideLayerForQuit() {
    for (Node* part : _root->children()) {
        part->stopAllActions();
        part->setVisible(false);
    }
    _root->find("Background")->setVisible(true);
}

void GPVorlInterfaceLayer::checkAndEnableEventDecorLayer() {
    updateEventDecoration(_root);
}

void GPVorlInterfaceLayer::initTable(int table) {
    constexpr int kFirstTable = 1;
    constexpr int kLastTable = 9;
    // A number outside 1 to 9 falls back to the first picture: 5 loads table_5.png, while 0 and 12
    // load table_1.png.
    const int design = table >= kFirstTable && table <= kLastTable ? table : kFirstTable;

    engine::Widget* holder = _content->child("NodeTable");
    engine::Widget* layout = engine::loadLayoutNode("ui/GameplayScene/TableLayout/TableLayout1.csb");
    layout->find<engine::ImageView>("Table")->setFrame(formatText("background/table/table_{0}.png", design));
    layout->setName("Table");
    layout->setSize(holder->size());
    layout->setPosition(holder->size().center());
    // Emptying the holder lets a later call replace the table instead of laying another over it.
    holder->removeAllChildren();
    holder->addChild(layout);
}

// The deck.

void GPVorlInterfaceLayer::initCards() {
    _deck->initCards();
}

// `_deck` is null until `initLayout` has run, so neither this nor the other deck methods may be
// called earlier.
int GPVorlInterfaceLayer::getNumTakeCard() const {
    return _deck->count();
}

void GPVorlInterfaceLayer::setNumTakeCard(int count, bool oneCard, bool visible) {
    _deck->setCount(count, oneCard, visible);
}

void GPVorlInterfaceLayer::setVisibleDrawCard(bool visible) {
    _deck->showPile(visible);
}

void GPVorlInterfaceLayer::setVisibleLayoutDrawCard(bool visible) {
    _deck->showArea(visible);
}

engine::Vec2 GPVorlInterfaceLayer::getDrawCardPos() const {
    return _deck->bottomCardPoint();
}

engine::Vec2 GPVorlInterfaceLayer::getRealCardOnDrawCardPosition() const {
    return _deck->topCardPoint();
}

}  // namespace quav
