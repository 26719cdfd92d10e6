// What the desktop host puts above the game.

#include "engine/scene/Stage.h"
#include "gallery/Picture.h"
#include "host/desktop/Toast.h"
#include "host/desktop/VideoInterlude.h"
#include "support/game/RunningGame.h"

namespace gallery {
namespace {

using namespace quav;

// Puts a plain coloured layer into an otherwise empty scene, so that the pictures show the host's
// overlays and nothing of the game.
class GameOnFelt : public test::RunningGame {
public:
    explicit GameOnFelt(Camera& camera) : RunningGame(camera.engineOptions(), camera.language()) {
        constexpr engine::Color kFelt{0x0F, 0x7C, 0x68};
        startOnEmptyScene().addChild(engine::create<engine::ColorLayer>(kFelt));
    }
};

const Picture kToast("toast", everyScreen(), [](Camera& camera) {
    GameOnFelt game(camera);
    // Only the first element names std::pair; the second takes its type from it.
    for (const auto& [moment, message] :
         {std::pair{"short", TextId::NoStorePage}, {"long", TextId::ProfileDamaged}}) {
        showToast(message);
        // A toast needs running time to appear, so the picture waits a second after the call.
        game.run(1);
        camera.save(moment);
    }
});

const Picture kInterlude("interlude", everyScreen(), [](Camera& camera) {
    GameOnFelt game(camera);
    // Attached to the stage's overlay instead of the scene, and given a callback that does
    // nothing, as no game waits for its end.
    engine::create<VideoInterlude>(TextId::TipPayForAll, [] {})->attach(&engine::stage().overlay());
    game.run(2.2);
    camera.save();
});

}  // namespace
}  // namespace gallery
