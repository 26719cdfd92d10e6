/*
 * Fills one page of the news from an entry. A copy of the page layout becomes the child of a new
 * item, whose texts, pictures and button are then looked up in it by name. A picture given as an
 * address is downloaded into a sprite, any other is set as a frame at once.
 */
#include "popups/NewsAdsItem.h"

#include "bridge/CallToOtherLanguage.h"
#include "bridge/Firebase.h"
#include "common/DownloadManager.h"
#include "common/GameTexts.h"
#include "common/Strings.h"
#include "common/Text.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "popups/GameCenterData.h"

namespace quav {

using engine::Text;

NewsAdsItem* NewsAdsItem::createNode(const engine::Widget* pageTemplate, const NewsEntry& entry,
                                     std::function<void()> onAction) {
    engine::Widget* page = engine::clone(pageTemplate);
    auto* item = engine::create<NewsAdsItem>();
    item->setSize(page->size());
    item->addChild(page);
    page->setPosition(item->size().center());
    // Comes after addChild(), since the widgets are searched for below the item.
    item->initWithData(entry, std::move(onAction));
    return item;
}

void NewsAdsItem::initWithData(const NewsEntry& entry, std::function<void()> onAction) {
    find<Text>("text_studio_name")->setText(text(TextId::NewsFrom, GameUtils::getDeveloperName()));
    find<Text>("text_name")->setText(entry.name);
    // An entry without a price is shown as free.
    find<Text>("text_price")->setText(entry.price.empty() ? text(TextId::Free) : entry.price);
    find<Text>("text_action")->setText(text(TextId::TryGame));
    showPicture("panel_left", "image_ads", entry.picture);
    showPicture("panel_right", "image_icon", entry.icon);
    // The entry is captured by value, as a click comes long after the caller's entry is gone.
    find("ButtonAction")->onClick([entry, onAction = std::move(onAction)] {
        onAction();
        Firebase::logOpenApp(entry.analyticsLabel);
        CallToOtherLanguage::getInstance()->openAnotherAppInStore(entry.packageId);
    });
}

void NewsAdsItem::showPicture(const char* panelName, const char* imageName, const std::string& path) {
    auto* image = find<engine::ImageView>(imageName);
    if (!GameUtils::validateURL(path)) {
        image->setFrame(path);
        return;
    }
    // The sprite takes over the anchor and position of the image view, which is hidden but still
    // gives the size for the download.
    auto* sprite = engine::create<engine::Sprite>();
    sprite->setAnchor(image->anchor());
    sprite->setPosition(image->position());
    find(panelName)->addChild(sprite);
    image->setVisible(false);
    DownloadManager::getInstance()->downloadImage(sprite, path, kGamePlaceholder, image->size());
}

}  // namespace quav
