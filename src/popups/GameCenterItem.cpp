/*
 * Fills a cell of the promoted games' list and passes clicks on it to a callback. The game's
 * status decides nearly everything: lookOf maps it to the button's face, label, opacity and "new"
 * mark, and canBeOpened decides whether a click counts. The constructor does all the filling, so
 * the callback can be set afterwards.
 */
#include "popups/GameCenterItem.h"

#include "common/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using engine::Text;

struct ButtonFace {
    const char* normal;
    const char* pressed;
    const char* font;
};

constexpr const char* kDisabledFrame = "ui/ImagesCommon/button_4.png";
constexpr ButtonFace kGold{"ui/ImagesCommon/button_2.png", "ui/ImagesCommon/button_2_click.png",
                           "ui/fonts/button_gold.fnt"};
constexpr ButtonFace kJade{"ui/ImagesCommon/button_3.png", "ui/ImagesCommon/button_3_click.png",
                           "ui/fonts/button_jade.fnt"};
// Normal and pressed share one frame, so a grey button does not change under a touch.
constexpr ButtonFace kGrey{kDisabledFrame, kDisabledFrame, "ui/fonts/button_grey.fnt"};
constexpr int kComingSoonOpacity = 160;
constexpr int kThisAppOpacity = 100;

struct StatusLook {
    ButtonFace face;
    TextId label;
    int opacity = engine::kOpaque;
    bool isNew = false;
};

// Cases name only what differs from StatusLook's defaults, full opacity and no "new" mark. ThisApp
// leaves the switch for the last return, which also serves a number outside the enum.
StatusLook lookOf(GameStatus status) {
    switch (status) {
        case GameStatus::NotInstalled: return {.face = kJade, .label = TextId::GameInstall, .isNew = true};
        case GameStatus::ComingSoon:
            return {
                .face = kGrey, .label = TextId::GameComingSoon, .opacity = kComingSoonOpacity, .isNew = true};
        case GameStatus::Installed: return {.face = kGold, .label = TextId::GameOpen};
        case GameStatus::ThisApp: break;
    }
    return {.face = kGrey, .label = TextId::GamePlaying, .opacity = kThisAppOpacity};
}

bool canBeOpened(GameStatus status) {
    return status == GameStatus::NotInstalled || status == GameStatus::Installed;
}

}  // namespace

GameCenterItem::GameCenterItem(GameCenterData game, engine::Widget* cell)
    : _game(std::move(game)), _cell(cell) {
    showGameIcon(_cell->find<engine::Sprite>("SpriteAvatar"), _game, _cell->find("LayoutAvatar")->size());
    _cell->find<Text>("LabelName")->setText(_game.name);
    // A price of 0 reads as the free text; others get two decimals and no currency, so 1.5 shows
    // as 1.50.
    _cell->find<Text>("LabelPrice")
        ->setText(_game.price == 0 ? text(TextId::Free) : fmt::format("{:.2f}", _game.price));
    for (const char* button : {"BtnStatus", "ButtonListView"}) {
        // The handlers hold a bare this, so the item must live as long as the cell can be clicked;
        // GameCenterPopup keeps it in _items.
        _cell->find(button)->onClick([this] { onClick(); });
    }
    showStatus();
}

void GameCenterItem::showStatus() {
    const StatusLook look = lookOf(_game.status);
    auto* label = _cell->find<Text>("LabelStatus");
    label->setFont(look.face.font);
    label->setText(text(look.label));

    auto* button = _cell->find<engine::Button>("BtnStatus");
    button->setFrames(look.face.normal, look.face.pressed, kDisabledFrame);
    button->setOpacity(look.opacity);
    button->setEnabled(canBeOpened(_game.status));

    _cell->find("ImageIconNew")->setVisible(look.isNew);
    _cell->find<Text>("LabelNew")->setText(text(TextId::New));
}

void GameCenterItem::onClick() {
    // showStatus disables only BtnStatus, so a click on ButtonListView can still arrive for a game
    // that cannot be opened.
    if (canBeOpened(_game.status) && _callback) {
        playClick();
        _callback(_game);
    }
}

}  // namespace quav
