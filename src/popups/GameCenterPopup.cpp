/*
 * Reads the promoted games from a JSON text and lays them out two to a row. loadItemsData fills
 * static data that isNew and getGameCenterData use without a popup, so both work with an empty
 * list and version 0 until it has run. Opening the popup reads the list anew, which also refreshes
 * each status, and entering it hands the list's version to UserData, where isNew looks for it.
 */
#include "popups/GameCenterPopup.h"

#include <algorithm>

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "bridge/RemoteConfig.h"
#include "common/Calendar.h"
#include "common/JsonHelper.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

constexpr std::size_t kCellsPerRow = 2;
constexpr float kCellGap = 10;

// The release time is tested first, so even this app or an installed game counts as coming soon
// until then.
GameStatus statusOf(const GameCenterData& game) {
    CallToOtherLanguage* host = CallToOtherLanguage::getInstance();
    if (GameUtils::getCurrentTime() < game.releaseTime) {
        return GameStatus::ComingSoon;
    }
    if (game.packageId == host->getMyPackageName()) {
        return GameStatus::ThisApp;
    }
    return host->isPackageInstalled(game.packageId) ? GameStatus::Installed : GameStatus::NotInstalled;
}

GameCenterData readGame(const JsonValue& entry) {
    const TextManager* texts = TextManager::getInstance();
    GameCenterData game{.name = texts->getTextByJson(JsonHelper::getValue(entry, "nn")),
                        .packageId = JsonHelper::getString(entry, "pi"),
                        .icon = texts->getTextByJson(JsonHelper::getValue(entry, "nau")),
                        .versionCode = JsonHelper::getInt(entry, "vc"),
                        .price = JsonHelper::getDouble(entry, "p"),
                        .releaseTime = JsonHelper::getLong(entry, "rt"),
                        .highlight = JsonHelper::getInt(entry, "hl") != 0,
                        .link = JsonHelper::getString(entry, "l")};
    // Comes last because statusOf needs the package id and release time read above.
    game.status = statusOf(game);
    return game;
}

// The number sent is the enum's position, so an installed game is logged as 2.
void onGameChosen(const GameCenterData& game) {
    Firebase::logGameCenterAction(game.packageId, static_cast<int>(game.status));
    openGameInStore(game);
}

}  // namespace

void GameCenterPopup::loadItemsData() {
    _dataGameCenterJson = RemoteConfig::getStringData("function_game_center_data", "list_games_data.json");
    // By now only the raw text has been overwritten; the version and the games keep their last
    // values.
    if (_dataGameCenterJson.empty()) {
        return;
    }
    const JsonDocument list = JsonHelper::parseStringToJson(_dataGameCenterJson);
    _versionGameCenter = JsonHelper::getInt(list, "version");
    _listGameItemsData.clear();
    for (const JsonValue& entry : JsonHelper::getArray(list, "games")) {
        _listGameItemsData.push_back(readGame(entry));
    }
    // Puts games to install first, then those to come, the installed ones and this app. The sort
    // is stable, so games of equal status keep the order of the JSON.
    std::ranges::stable_sort(_listGameItemsData, {}, &GameCenterData::status);
}

bool GameCenterPopup::isNew() {
    return UserData::getInstance()->getGameCenterVersion() < _versionGameCenter;
}

// Returns a copy, which stays valid when loadItemsData clears the list. An unknown package counts
// as NotInstalled, the field's default.
GameCenterData GameCenterPopup::getGameCenterData(const std::string& packageId) {
    const auto found = std::ranges::find(_listGameItemsData, packageId, &GameCenterData::packageId);
    if (found != _listGameItemsData.end()) {
        return *found;
    }
    GameCenterData unknown;
    unknown.packageId = packageId;
    return unknown;
}

bool GameCenterPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/GameCenterPopup.csb");
    _panel->find<engine::Text>("LabelTitle")->setText(text(TextId::MoreGamesTitle));
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    loadItemsData();
    buildList();

    auto* empty = _panel->find<engine::Text>("LabelEmpty");
    empty->setText(text(TextId::MoreGamesEmpty));
    // Reads _items, so buildList has to run before this.
    empty->setVisible(_items.empty());
    return true;
}

void GameCenterPopup::buildList() {
    auto* list = _panel->find<engine::ListView>("ListViewContent");
    engine::Widget* row = nullptr;
    for (const GameCenterData& game : _listGameItemsData) {
        engine::Widget* cell = engine::loadLayoutNode("ui/Common/GameCenterItem.csb");
        // _items holds the cells placed so far: the fourth cell sees 3 and gets column 1, the
        // fifth sees 4, gets column 0 and starts a new row. The first cell sees 0, so row is set
        // before its first use.
        const auto column = static_cast<float>(_items.size() % kCellsPerRow);
        if (column == 0) {
            row = engine::create<engine::Widget>();
            row->setSize({list->size().width, cell->size().height + kCellGap});
            list->addItem(row);
        }
        const float width = cell->size().width;
        row->addChild(cell);
        // x is the cell's middle. For a width of 300, column 0 gives 10 + 150 = 160 and column 1
        // gives 10 + 310 + 150 = 470, which leaves a gap of 10 between the cells.
        cell->setPosition({kCellGap + column * (width + kCellGap) + width / 2, row->size().height / 2});

        auto* item = engine::create<GameCenterItem>(game, cell);
        item->setCallback(onGameChosen);
        _items.emplace_back(item);
    }
}

void GameCenterPopup::onEnter() {
    InterfacePopupBoard::onEnter();
    // Done on entering rather than in init, so a popup that is built but not shown leaves the list
    // new.
    UserData::getInstance()->setGameCenterVersion(_versionGameCenter);
}

}  // namespace quav
