// What the desktop host puts above the game.

#include "common/TextManager.h"
#include "engine/scene/Stage.h"
#include "gallery/Picture.h"
#include "host/desktop/Toast.h"
#include "host/desktop/VideoInterlude.h"
#include "support/game/BareGame.h"

namespace gallery {
namespace {

using namespace quav;

void setScene(const Camera& camera) {
    constexpr engine::Color kFelt{0x0F, 0x7C, 0x68};
    TextManager::getInstance()->setLanguageType(static_cast<quav::Language>(camera.language()));
    engine::stage().runningScene()->addChild(engine::create<engine::ColorLayer>(kFelt));
}

const Picture kToast("toast", everyScreen(), [](Camera& camera) {
    BareGame game(camera.engineOptions());
    setScene(camera);
    for (const auto& [moment, message] : {std::pair{"short", TextId::NoStorePage}, {"long", TextId::ProfileDamaged}}) {
        showToast(message);
        game.run(1);
        camera.save(moment);
    }
});

const Picture kInterlude("interlude", everyScreen(), [](Camera& camera) {
    BareGame game(camera.engineOptions());
    setScene(camera);
    engine::create<VideoInterlude>(TextId::TipPayForAll, [] {})->attach(&engine::stage().overlay());
    game.run(2.2);
    camera.save();
});

}  // namespace
}  // namespace gallery
