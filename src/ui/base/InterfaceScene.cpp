/*
 * Ties a screen's resources to its life: entering starts the load, and destruction unloads what is
 * no longer used. The subclass hears of progress through two callbacks, one for each stage of the
 * load.
 */
#include "ui/base/InterfaceScene.h"

#include "common/ResourcesManager.h"
#include "ui/base/InterfacePopupBoard.h"
#include "ui/widgets/ClientMoney.h"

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
    // Hears, from the first screen on, the answers about the user's money that a screen may miss.
    ClientMoney::getInstance();
    // The weak pointer expires with the layer's `_lifeline`, so a late finish is dropped instead
    // of calling into a destroyed scene.
    const auto asyncDone = [this, alive = std::weak_ptr(_lifeline)] {
        if (!alive.expired()) {
            onLoadResourcesAsyncDone();
        }
    };
    ResourcesManager::getInstance()->loadResources([this] { onLoadResourcesSyncDone(); }, asyncDone);
}

void InterfaceScene::removePopup(engine::Tag tag) {
    // The cast leaves alone a child that has the tag but is not a popup.
    if (auto* popup = dynamic_cast<InterfacePopupBoard*>(childByTag(tag))) {
        popup->close(true);
    }
}

}  // namespace quav
