// What the renderer can do, with the game's art: filtering at several scales, masks, slices and particles.

#include "engine/render/ClippingNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "gallery/Picture.h"
#include "support/engine/BakedSheets.h"

namespace gallery {
namespace {

using namespace engine;

// The position is relative to the parent. The sprite is returned so that a caller can go on to
// turn, fade or resize it.
Sprite* place(Node& parent, const std::string& picture, Vec2 position, float scale = 1) {
    auto* sprite = create<Sprite>(picture);
    sprite->setPosition(position);
    sprite->setScale(scale);
    parent.addChild(sprite);
    return sprite;
}

void showScales(Node& scene) {
    float x = 40;
    for (const float scale : {1.5f, 1.f, 0.8f, 0.65f, 0.5f, 0.3f}) {
        // Half a column before the sprite and half after it give each scale a width of 120 times
        // itself: 1.5 is centred at 130 and ends at 220, then 1 is centred at 280. The row ends at
        // 610, clear of the sprites at 750 and 900.
        x += 60 * scale;
        place(scene, "plist/ImageCard/back1.png", {x, 500}, scale);
        place(scene, "BotAvatar/1.png", {x, 300}, scale);
        x += 60 * scale;
    }
    place(scene, "plist/ImageCard/back1.png", {750, 500})->setRotation(20);
    place(scene, "plist/ImageCard/back1.png", {900, 500})->setOpacity(128);
}

void showMasks(Node& scene) {
    for (const bool inverted : {false, true}) {
        auto* clip = create<ClippingNode>(create<Sprite>("BotAvatar/1.png"));
        clip->setPosition({inverted ? 900.f : 750.f, 300});
        clip->setInverted(inverted);
        clip->setAlphaThreshold(0.5f);
        // The card is a child of the clip and sits at its origin, so it is cut by the avatar's
        // shape: what lies inside is kept at 750, what lies outside at 900.
        place(*clip, "plist/ImageCard/back1.png", {}, 1.2f);
        scene.addChild(clip);
    }
}

void showSlices(Node& scene) {
    for (const Rect& box : {Rect{{40, 40}, {400, 150}}, Rect{{480, 40}, {60, 60}}}) {
        // One picture is stretched to 400 x 150 and squeezed to 60 x 60, which shows whether its
        // corners keep their shape. Sprites are placed by their centre, hence box.center().
        place(scene, "kit/plate.png", box.center())->setSize(box.size);
    }
}

void showParticles(Node& scene) {
    for (const auto& [file, x] :
         {std::pair{"particle/test3.plist", 720.f}, {"ui/particle/take.plist", 980.f}}) {
        auto* particles = create<ParticleSystem>(file);
        particles->setPosition({x, 110});
        scene.addChild(particles);
    }
}

const Picture kDrawing("drawing", once({1280, 720}), [](Camera& camera) {
    testing::HeadlessEngine engine(camera.engineOptions());
    // The sheets are loaded before the first sprite asks for a picture by name.
    testing::loadBakedSheets();
    Scene& scene = engine.showEmptyScene();
    scene.addChild(create<ColorLayer>(Color::hex(0x0F7C68)));
    showScales(scene);
    showMasks(scene);
    showSlices(scene);
    showParticles(scene);
    // Particles are emitted over time; without this step the systems would have had no time to
    // fill.
    engine.run(0.35);
    camera.save();
});

}  // namespace
}  // namespace gallery
