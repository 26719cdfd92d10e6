/*
 * Runs the popup where a player without money takes free gold or watches a video. The setters find
 * their widgets in the panel by name, so init has to run before them. ButtonGetGold and
 * ButtonClose share one handler and show the same amount, while the ladder of video gifts is left
 * to VideoButtons.
 */
#include "popups/GetMoneyToPlayPopup.h"

#include "channel/MessageSender.h"
#include "common/Text.h"
#include "common/TextManager.h"
#include "engine/ui/Text.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using engine::Text;

constexpr engine::Color kUnavailableTint{100, 100, 100};
// Leaving the offer takes the free gold too, and the close button says so.
constexpr const char* kGoldButtons[] = {"ButtonGetGold", "ButtonClose"};

}  // namespace

GetMoneyToPlayPopup::GetMoneyToPlayPopup() {
    // Back and outside touches do not close the popup, as that would bypass the request in
    // onGetGoldButtonClick.
    _closeOnBack = false;
    _closeOnTouchOutside = false;
}

bool GetMoneyToPlayPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/GetMoneyPopup.csb");
    for (const char* button : kGoldButtons) {
        onClickWithSound(_panel->find(button), [this] { onGetGoldButtonClick(); });
    }
    // Built here because its buttons exist only once the panel is loaded, and before
    // changeLanguage, which dereferences the optional.
    _videoButtons.emplace(_panel->find("ButtonViewAds"), _panel->find("ButtonVideoBonusReward"));
    changeLanguage(TextManager::getInstance()->getLanguageType());
    return true;
}

void GetMoneyToPlayPopup::changeLanguage(Language) {
    _panel->find<Text>("LabelTitle")->setText(text(TextId::MoneyOfferTitle));
    _panel->find<Text>("TextContent")->setText(text(TextId::OutOfMoney));
    _panel->find<Text>("TextFree")->setText(text(TextId::Free));
    _videoButtons->changeLanguage();
}

void GetMoneyToPlayPopup::setTextOfGetGold(const std::string& amount) {
    for (const char* button : kGoldButtons) {
        _panel->find(button)->find<Text>("LabelGold")->setText(amount);
    }
}

void GetMoneyToPlayPopup::setEnableFreeGold(bool enable) {
    // ButtonClose is left alone: with back and outside touches off, it has to remain as a way out.
    _panel->find("ButtonGetGold")->setEnabled(enable);
}

void GetMoneyToPlayPopup::setTextOfViewAds(const std::string& amount) {
    _panel->find<Text>("LabelViewAds")->setText(amount);
}

void GetMoneyToPlayPopup::setEnableViewAds(bool enable) {
    // The button and its label turn grey by themselves.
    _panel->find("ButtonViewAds")->setEnabled(enable);
    _panel->find("ImageVideo")->setTint(enable ? engine::kWhite : kUnavailableTint);
}

void GetMoneyToPlayPopup::onVideoRewardEnable(bool enable, double availableAt) {
    _videoButtons->setLadder(enable, availableAt);
}

void GetMoneyToPlayPopup::onGetGoldButtonClick() {
    // The popup closes right after the request, without waiting for an answer.
    MessageSender::requestGoldBonus();
    close(false);
}

}  // namespace quav
