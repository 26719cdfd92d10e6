/*
 * Presents one table of the shop and carries it through its states: Unavailable, Buyable, Owned
 * and Selected. A touch arrives in select(), which explains, offers, puts to use or releases,
 * depending on the state. Buying changes nothing here by itself: a request goes to the server, and
 * its answer returns through LobbyScene, which first updates the state from the new list and then
 * calls unlock() to put the table to use. The shared list _listTable ties the items together, so
 * that one can release another.
 */
#include "lobby/LobbyTableNew.h"

#include <algorithm>

#include <fmt/format.h>

#include "channel/MessageSender.h"
#include "common/JsonHelper.h"
#include "common/MoneyText.h"
#include "common/Numbers.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "lobby/LobbyScene.h"
#include "popups/NotifyPopup.h"
#include "popups/YesNoConfirmPopup.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/Marker.h"

namespace quav {
namespace {

using engine::Text;

constexpr int kMarkerPulses = 1;
constexpr float kConfirmationWidening = 40;

}  // namespace

// Searches the items of the shop that last published its list; null if the id is not there or the
// list is empty.
LobbyTableNew* LobbyTableNew::getLobbyTableByID(int id) {
    const auto found = std::ranges::find(_listTable, id, [](LobbyTableNew* table) { return table->_id; });
    return found == _listTable.end() ? nullptr : found->get();
}

std::string LobbyTableNew::pictureOf(int id) {
    return fmt::format("ui/ImageLobbyScene/image_mini_table_{}.png", id);
}

float LobbyTableNew::luckyPercentOf(const JsonValue& entry) {
    // "bonus" is a fraction: 0.5 gives half of kPercent. The product is formed as double and
    // narrowed to float at the end.
    return static_cast<float>(JsonHelper::getDouble(entry, "bonus") * kPercent);
}

LobbyTableNew::LobbyTableNew(LobbyScene* scene, LobbyShopTableBoard* board, engine::Widget* layout)
    : _scene(scene), _board(board), _layout(layout) {}

void LobbyTableNew::initValue(int id, const std::string& name, long price, State state, float luckyPercent) {
    _id = id;
    _name = name;
    _price = price;
    _luckyPercent = luckyPercent;
    _layout->find<engine::ImageView>("ImageTable")->setFrame(pictureOf(id));
    _layout->find<Text>("TextBMPrice")->setText(GameUtils::MoneyFormat(static_cast<double>(price), "$"));
    // One decimal is shown, so 12.34 reads "12.3 %", while _luckyPercent keeps the full value.
    _layout->find<Text>("TextBMLucky")->setText(fmt::format("{:.1f} %", luckyPercent));
    // Follows the price and comes before the marker, since both are needed to decide whether the
    // table can be bought.
    setState(state);
    showBuyNotify(isForSale() && isAffordable());
}

void LobbyTableNew::updateDataFromUnlockCityOrTable(const JsonValue& entry) {
    const auto state = static_cast<State>(JsonHelper::getInt(entry, "table_status"));
    // To the server the table in use is merely owned.
    if (state != State::Owned || _state != State::Selected) {
        // Taking over Owned for the table in use would remove its tick and enable its button again
        // at every change of money.
        setState(state);
    }
    // Judged again even if the state has not changed, because the user's money may have.
    showBuyNotify(isForSale() && isAffordable());
}

void LobbyTableNew::setState(State state) {
    _state = state;
    // The state may be a number cast from an answer. One outside the range is stored, but the
    // widgets keep their last look. The check relies on Unavailable being the lowest value and
    // Selected the highest.
    if (state < State::Unavailable || state > State::Selected) {
        return;
    }
    const bool selected = state == State::Selected;
    _layout->find("ButtonListView")->setEnabled(!selected);
    _layout->find("ImageSelected")->setVisible(selected);
    _layout->find("ImageCheck")->setVisible(selected);
    _layout->find("ImageBoxCheck")->setVisible(!isForSale());
    _layout->find("ButtonBuy")->setVisible(isForSale());
    _layout->find("ButtonBuy")->setEnabled(state == State::Buyable);
    _layout->find("TextBMDescribleCannotBuy")->setVisible(state == State::Unavailable);
    // The marker is only taken away here. Showing it also depends on the money, which the callers
    // check afterwards.
    if (!isForSale()) {
        showBuyNotify(false);
    }
    setTextDescrible();
}

void LobbyTableNew::setTextDescrible() {
    _layout->find<Text>("TextBMDescrible")->setText(text(TextId::LuckyBonus));
    _layout->find<Text>("TextBMDescribleCannotBuy")->setText(text(TextId::BuyPreviousTable));
    // Depends on _state, so setState calls this after storing the new one.
    _layout->find<Text>("TextOwned")
        ->setText(text(_state == State::Selected ? TextId::TableInUse : TextId::TableUse));
}

void LobbyTableNew::showBuyNotify(bool show) {
    showMarker(_layout->find("ImageNotify"), show, kMarkerPulses);
}

bool LobbyTableNew::isAffordable() const {
    // Money equal to the price is enough, the same rule that the lobby's shop marker follows.
    return UserData::getInstance()->getMoney() >= static_cast<double>(_price);
}

void LobbyTableNew::select() {
    switch (_state) {
        case State::Unavailable: NotifyPopup::show(_scene, text(TextId::BuyPreviousTable)); break;
        case State::Buyable: offer(); break;
        case State::Owned: putToUse(); break;
        case State::Selected: setState(State::Owned); break;
    }
}

void LobbyTableNew::unlock() {
    // Acts only if the new state has already arrived through updateDataFromUnlockCityOrTable; in
    // any other state nothing happens.
    if (_state == State::Owned) {
        select();
    }
}

void LobbyTableNew::offer() {
    if (!isAffordable()) {
        // The server's refusal tells the user why.
        MessageSender::requestUnlockTable(_id);
        return;
    }
    YesNoConfirmPopup* question = BoardManager::getInstance()->createYesNoConfirmPopup();
    question->setContent(text(TextId::BuyTableQuestion));
    question->setButtonLabel(text(TextId::Buy), text(TextId::No));
    // Widens the popup relative to its own size: 400 becomes 440, and the height stays.
    question->setSize(question->getSize().width + kConfirmationWidening, question->getSize().height);
    // The question can outlive the shop, and this item with it.
    question->setCallback([question, id = _id](YesNoConfirmResult result) {
        if (result == YesNoConfirmResult::Yes) {
            MessageSender::requestUnlockTable(id);
        }
        // Closes on either answer, without waiting for the server.
        question->close(false);
    });
    // Attached to the scene and not to the board, so closing the shop does not take the question
    // away.
    question->attach(_scene);
}

void LobbyTableNew::putToUse() {
    // Releases the table used until now before this one is marked, so that no two items in the
    // list are Selected together.
    for (LobbyTableNew* table : _listTable) {
        if (table->_state == State::Selected) {
            table->setState(State::Owned);
        }
    }
    setState(State::Selected);
    _scene->setLobbyTableSelected(this);
    // The id and the luck are stored together, since they must describe the same table.
    // storeLuckyValue later uses this id to find the entry in a new profile.
    UserData::getInstance()->setIdTableSelected(_id);
    UserData::getInstance()->setLuckyValue(_luckyPercent);
}

}  // namespace quav
