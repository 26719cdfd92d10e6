/*
 * Decides whether the news is due, fills the popup with the pages of one random draw and opens it
 * with a close button that appears late. showNewsPopup() goes through its conditions first and
 * attaches the popup only once loadNews() has given it a page. Each page and its dot carry the
 * same number as a tag, by which updateIndicators() finds the dot of the current page.
 */
#include "popups/NewsPopup.h"

#include "bridge/RemoteConfig.h"
#include "common/Globals.h"
#include "common/JsonHelper.h"
#include "common/RandomNumbers.h"
#include "common/Text.h"
#include "common/UserData.h"
#include "engine/action/Actions.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Text.h"
#include "popups/NewsAdsItem.h"
#include "popups/WideContent.h"
#include "ui/base/BoardManager.h"
#include "ui/widgets/ClickSound.h"

namespace quav {
namespace {

using namespace engine::actions;

constexpr float kOpeningDelay = 0.75f;
constexpr float kOpeningSeconds = 0.25f;
constexpr float kUnclosableSeconds = 4;
constexpr float kCloseButtonFadeSeconds = 0.25f;

constexpr float kIndicatorGap = 2;
constexpr int kOtherPageOpacity = 100;

}  // namespace

bool NewsPopup::showNewsPopup(engine::Node* parent, bool) {
    UserData* user = UserData::getInstance();
    if (!user->isEnableInterferingAds()) {
        return false;
    }
    user->updateNewsFunctionVersion();
    if (!user->shouldShowDailyNews(s_versionCode)) {
        return false;
    }
    const JsonDocument news =
        JsonHelper::parseStringToJson(RemoteConfig::getStringData("function_news_popup_data", "news.json"));
    if (JsonHelper::getArray(news, "data").empty()) {
        return false;
    }
    NewsPopup* popup = BoardManager::getInstance()->createNewsPopup();
    // A popup that got no page is given up before it is attached.
    if (!popup->loadNews(news)) {
        return false;
    }
    popup->attach(parent);
    return true;
}

NewsPopup::NewsPopup() {
    // Both stay off until the close button has faded in; open() turns them on.
    _closeOnBack = false;
    _closeOnTouchOutside = false;
}

bool NewsPopup::init() {
    InterfacePopupBoard::init();
    loadPanel("ui/Common/NewsPopup.csb");
    // It opens by growing as a whole, from the middle of the screen.
    setAnchor(engine::kAnchorCenter);
    setPosition(_winSize.center());

    fitWideContent(_panel->find("panel_content"), *_panel);
    // The page and the dot of the layout serve only as templates, which addPage() clones for each
    // entry.
    _pageTemplate = _panel->take("panel_content_app_ads");
    _indicatorTemplate = _panel->take("image_indicator");
    _indicators = _panel->find("panel_indicator");
    _pages = _panel->find<engine::PageView>("page_view_content");
    _pages->onPageTurned([this] { updateIndicators(); });
    _panel->find<engine::Text>("LabelTitle")->setText(text(TextId::NewsTitle));
    onClickWithSound(_panel->find("ButtonClose"), [this] { close(false); });
    return true;
}

bool NewsPopup::loadNews(const JsonValue& news) {
    // One draw serves the whole list, because the shares are stretches of one range. A new draw
    // for each entry would break the odds between them.
    for (const NewsEntry& entry : pickNews(news, GameUtils::randomDoubleInRange(0, kWholeNewsChance))) {
        addPage(entry);
    }
    // Sets the dots for the first page, without waiting for a page turn.
    updateIndicators();
    return _pages->pageCount() > 0;
}

void NewsPopup::addPage(const NewsEntry& entry) {
    // The count before adding is the new page's number, from 0, as currentPage() counts.
    const int number = _pages->pageCount();
    NewsAdsItem* page = NewsAdsItem::createNode(_pageTemplate, entry, [this] { close(false); });
    page->setTag(number);
    _pages->addPage(page);

    // The strip reaches from the first dot's centre to the last one's, which keeps the dots centred.
    engine::Widget* dot = engine::clone(_indicatorTemplate);
    const float width = dot->size().width;
    // For dots 10 wide, the third has number 2 and stands at 2 * (10 + 2) = 24, which is also the
    // new width of the strip.
    const float x = static_cast<float>(number) * (width + kIndicatorGap);
    _indicators->setSize({x, _indicators->size().height});
    _indicators->addChild(dot);
    dot->setPosition({x, width / 2});
    dot->setTag(number);
}

void NewsPopup::updateIndicators() {
    _indicators->setVisible(_pages->pageCount() > 1);
    const Node* current = _indicators->childByTag(_pages->currentPage());
    for (Node* dot : _indicators->children()) {
        dot->setOpacity(dot == current ? engine::kOpaque : kOtherPageOpacity);
    }
}

void NewsPopup::open() {
    setState(State::Opened);
    // At scale 0 nothing is seen during the delay; the growth then takes from 0.75 to 1 second.
    setScale(0);
    run(sequence(delay(kOpeningDelay), eased(Ease::BackOut, scaleTo(kOpeningSeconds, 1))));

    engine::Widget* closeButton = _panel->find("ButtonClose");
    closeButton->setVisible(false);
    closeButton->setOpacity(0);
    // Touch stays off during the fade too: the button shows after 4 seconds, but only at 4.25 can
    // it, the back key or a touch outside close the popup.
    closeButton->setTouchable(false);
    closeButton->run(sequence(delay(kUnclosableSeconds), show(), fadeIn(kCloseButtonFadeSeconds),
                              call([this, closeButton] {
                                  closeButton->setTouchable(true);
                                  _closeOnBack = true;
                                  _closeOnTouchOutside = true;
                              })));
}

}  // namespace quav
