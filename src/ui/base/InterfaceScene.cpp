#include "ui/base/InterfaceScene.h"

#include "common/ResourcesManager.h"
#include "ui/base/InterfacePopupBoard.h"

namespace quav {

InterfaceScene::~InterfaceScene() {
    if (ResourcesManager* resources = ResourcesManager::existingInstance()) {
        resources->unloadUnusedResources();
    }
}

engine::Scene* InterfaceScene::wrapInScene(InterfaceScene* layer) {
    auto* scene = engine::create<engine::Scene>();
    scene->addChild(layer);
    return scene;
}

void InterfaceScene::onEnter() {
    const auto asyncDone = [this, alive = std::weak_ptr(_lifeline)] {
        if (!alive.expired()) {
            onLoadResourcesAsyncDone();
        }
    };
    ResourcesManager::getInstance()->loadResources([this] { onLoadResourcesSyncDone(); }, asyncDone);
}

void InterfaceScene::removePopup(engine::Tag tag) {
    if (auto* popup = dynamic_cast<InterfacePopupBoard*>(childByTag(tag))) {
        popup->close(true);
    }
}

}  // namespace quav
