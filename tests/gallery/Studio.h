#pragma once

#include "engine/ui/ImageView.h"
#include "gallery/Picture.h"
#include "support/game/RunningGame.h"
#include "support/game/Shortcuts.h"
#include "ui/base/BoardManager.h"
#include "ui/base/InterfacePopupBoard.h"

namespace gallery {

using quav::test::boards;

/// A game that shows one popup at a time, over the lobby's backdrop.
class Studio : public quav::test::RunningGame {
public:
    explicit Studio(Camera& camera)
        : RunningGame(camera.engineOptions(), camera.language()), _camera(camera) {
        engine::Scene& scene = startOnEmptyScene();
        auto* backdrop = engine::create<engine::ImageView>("background/lobby/night.png");
        backdrop->setFit(engine::Fit::Cover);
        backdrop->setSize(scene.size());
        backdrop->setPosition(scene.size().center());
        scene.addChild(backdrop);
        scene.addChild(_holder);
    }

    /// The parent for the next popup; the one before is taken away.
    engine::Node* cleared() {
        _holder->removeAllChildren();
        return _holder;
    }

    void save(const std::string& moment, double afterSeconds = 0.5) {
        run(afterSeconds);
        _camera.save(moment);
    }

    void show(quav::InterfacePopupBoard* popup, const std::string& moment) {
        popup->attach(cleared());
        save(moment);
    }

private:
    Camera& _camera;
    engine::Handle<engine::Node> _holder = engine::create<engine::Layer>();
};

}  // namespace gallery
