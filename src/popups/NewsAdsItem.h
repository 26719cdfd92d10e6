#pragma once

#include <functional>

#include "engine/ui/Widget.h"
#include "popups/NewsEntry.h"

namespace quav {

/// Base of the pages of the news.
class NewsItem : public engine::Widget {};

/// A page that advertises another app, with a button that leads to it in the store.
class NewsAdsItem : public NewsItem {
public:
    /// The page is a copy of `pageTemplate`. `onAction` runs before the store is opened.
    static NewsAdsItem* createNode(const engine::Widget* pageTemplate, const NewsEntry& entry,
                                   std::function<void()> onAction);

private:
    void initWithData(const NewsEntry& entry, std::function<void()> onAction);
    void showPicture(const char* panelName, const char* imageName, const std::string& path);
};

}  // namespace quav
