/*
 * Follows pictures from asset files through the texture and sprite frame caches to sprites,
 * uploads and pixels. Most tests write small PNGs into a temporary asset folder, start a headless
 * engine on it and step frames by hand, since background loads are delivered in a step. UploadLog
 * stands in for the graphics device where only upload sizes matter, and PictureWorker checks real
 * pixels. Assets that fail to load are collected by the engine and read with takeMissingAssets.
 */
#include <gmock/gmock.h>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TestImages.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Stage.h"
#include "support/engine/PixelTest.h"
#include "support/engine/RealTime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// Notes the sizes of what is uploaded.
class UploadLog final : public Graphics {
public:
    PixelSize viewportSize() const override { return viewport; }
    // Nothing reaches a real device: the width is noted and no texture is returned.
    std::unique_ptr<DeviceTexture> createTexture(const Image& image, Mipmaps) override {
        widths.push_back(image.width());
        return nullptr;
    }
    void draw(const DrawList&) override {}

    PixelSize viewport{1280, 720};
    std::vector<int> widths;
};

class Pictures : public ::testing::Test {
protected:
    Pictures() {
        for (const char* name : {"a.png", "b.png", "c.png"}) {
            writeAsset(name, plainImage({40, 20}, kRed).encodePng());
        }
    }

    void writeAsset(const std::string& name, std::string_view bytes) {
        writeFile(assets.path() + "/" + name, bytes);
    }

    // Declared before the engine, which is given its path, and so destroyed after it.
    TemporaryFolder assets;
    HeadlessEngine engine{{.assetFolder = assets.path()}};
};

TEST_F(Pictures, HaveTheirSizesWithoutAWindowAndArriveInTheNextFrame) {
    std::vector<Size> arrived;
    // A load that fails still calls back, with a null texture, which is noted as an empty size.
    const auto note = [&](Texture* texture) { arrived.push_back(texture ? texture->size() : Size{}); };
    textures().preloadInBackground("gone.png", note);
    textures().preloadInBackground("a.png", note);
    EXPECT_TRUE(arrived.empty());

    engine.step();

    // The calls come in the order of the requests, the failed one included. The 40 by 20 pixel
    // file measures 20 by 10: two picture pixels to a unit.
    EXPECT_THAT(arrived, ElementsAre(Size{}, Size{20, 10}));
    EXPECT_THAT(engine.takeMissingAssets(), ElementsAre("gone.png"));
}

TEST_F(Pictures, ThatAreMissingOrBrokenAreNamedAndShowNothing) {
    writeAsset("broken.png", "not a picture");
    writeAsset("broken.plist", "<sheet><frame");
    writeAsset("bare.plist", "<sheet/>");
    Scene& scene = engine.showEmptyScene();

    // A picture that is merely looked for is not reported: optional.png does not appear in the
    // list below.
    EXPECT_EQ(spriteFrames().findPicture("optional.png"), nullptr);
    EXPECT_FALSE(spriteFrames().addSheet("broken.plist"));
    EXPECT_FALSE(spriteFrames().addSheet("bare.plist"));
    scene.addChild(create<Sprite>("broken.png"));
    scene.addChild(create<ParticleSystem>("gone.plist"));
    Canvas canvas;
    canvas.begin(scene.size());
    stage().render(canvas);

    EXPECT_TRUE(canvas.drawList().quads.empty());
    // Names come in the order they were asked for. The sheet bare.plist can be parsed, so what is
    // missing is the picture named after it, bare.png.
    EXPECT_THAT(engine.takeMissingAssets(),
                ElementsAre("broken.plist", "bare.png", "broken.png", "gone.plist"));
}

TEST_F(Pictures, AreFreedWithTheirSceneUnlessPreloadedOrHeld) {
    engine.showEmptyScene().addChild(create<Sprite>("a.png"));
    textures().preload("b.png");
    const Handle<Sprite> held = create<Sprite>("c.png");

    stage().showScene(create<Scene>(), 0.4f);
    // Runs well past the 0.4 fade, so the old scene has gone and a.png has lost its only user.
    engine.run(1);

    EXPECT_EQ(textures().find("a.png"), nullptr);
    EXPECT_NE(textures().find("b.png"), nullptr);
    EXPECT_NE(textures().find("c.png"), nullptr);
}

TEST_F(Pictures, PlayInTurnAndEndOnTheLast) {
    const Handle<Sprite> sprite = create<Sprite>();
    engine.showEmptyScene().addChild(sprite);
    sprite->run(playFrames(0.1f, {"a.png", "b.png", "c.png"}));

    // Steps of 0.09 against frames of 0.1 look at 0.09, 0.18, 0.27 and 0.36: once inside each
    // frame, then after the end at 0.3, where the last picture stays.
    for (const char* expected : {"a.png", "b.png", "c.png", "c.png"}) {
        engine.step(0.09);
        EXPECT_EQ(sprite->frame()->texture(), textures().find(expected)) << expected;
    }
    EXPECT_FALSE(sprite->hasActions());
}

TEST(UploadedPictures, HaveNoMorePixelsThanTheWindowShowsUntilItGrows) {
    const TemporaryFolder assets;
    writeFile(assets.path() + "/backdrop.png", plainImage({1600, 4}, kRed).encodePng());
    // The engine keeps a pointer to the device, so the device must be declared first to outlive
    // it.
    UploadLog device;
    HeadlessEngine engine({.assetFolder = assets.path(), .graphics = &device});
    const Texture* backdrop = textures().preload("backdrop.png");

    for (const int height : {720, 360, 1440, 2160}) {
        device.viewport.height = height;
        textures().sharpen();
        engine.step();
    }

    // At height 720 the 800 units span 900 pixels, so 900 columns go up. Height 360 needs fewer
    // and uploads nothing; 1440 would want 1800 and gets all 1600 there are; 2160 can add nothing.
    // The size in units stays the same throughout.
    EXPECT_THAT(device.widths, ElementsAre(900, 1600));
    EXPECT_EQ(backdrop->size(), (Size{800, 2}));
}

using PictureWorker = PixelTest;

TEST_F(PictureWorker, DeliversPixelsAndIsAbandonedWithTheEngine) {
    writeAsset("a.png", plainImage({40, 40}, kGreen).encodePng());
    textures().preloadInBackground("a.png",
                                   [&](Texture* texture) { addToScene<Sprite>()->setTexture(texture); });
    // The load finishes on a worker in real time, so the test steps until the callback has added
    // its sprite.
    ASSERT_TRUE(stepUntil(engine, [&] { return !scene.children().empty(); }));
    expectColors({{{5, 5}, kGreen}});

    textures().preloadInBackground("a.png", [](Texture*) { FAIL() << "called after its engine has gone"; });
    engine.restart();
    // Gives a leftover callback the chance to run, and so to fail the test.
    engine.step();
}

}  // namespace
}  // namespace engine::testing
