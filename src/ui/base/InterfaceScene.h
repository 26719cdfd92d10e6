#pragma once

#include <memory>

#include "common/SceneManager.h"
#include "engine/scene/Layer.h"

namespace quav {

/// Base of the splash, the lobby and the table: the layer that fills a scene and preloads its resources
/// when it enters.
class InterfaceScene : public engine::Layer {
public:
    ~InterfaceScene() override;

    virtual void onLoadResourcesSyncDone() = 0;
    virtual void onLoadResourcesAsyncDone() = 0;
    virtual SceneID getSceneID() const = 0;

    /// Closes at once the popup that is a child with this tag, if there is one.
    void removePopup(engine::Tag tag);

protected:
    /// A plain scene holding the layer; an empty one if the layer is null.
    static engine::Scene* wrapInScene(InterfaceScene* layer);

    void onEnter() override;

    const engine::Size _winSize = size();

private:
    /// Lets a load that outlasts the scene know that it is gone.
    const std::shared_ptr<int> _lifeline = std::make_shared<int>();
};

}  // namespace quav
