/*
 * Renders labels in a headless engine whose graphics device keeps textures in memory, then checks
 * quads and glyph pixels. A frame goes through engine step, canvas and stage into a draw list,
 * whose quads point into the atlas texture that pixelsOf reads back. The device counts uploads and
 * live textures, which shows when glyphs are rasterised and when an atlas is replaced.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/render/ChangedAreas.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/Label.h"
#include "support/engine/HeadlessEngine.h"

namespace engine {
namespace {

// Keeps textures in memory, where a test can see which pixels a quad shows.
struct MemoryGraphics final : Graphics {
    struct Pixels final : DeviceTexture {
        Pixels(MemoryGraphics& device, const Image& first) : owner(device), image(first) { ++owner.textures; }
        ~Pixels() override { --owner.textures; }

        void update(int left, int top, const Image& patch) override {
            ++owner.uploads;
            // Copied row by row because a patch may be narrower than the image, whose rows then do
            // not follow each other at the patch's width.
            for (int y = 0; y < patch.height(); ++y) {
                std::copy_n(&patch.at(0, y), patch.width(), &image.at(left, top + y));
            }
        }

        MemoryGraphics& owner;
        Image image;
    };

    PixelSize viewportSize() const override { return viewport; }
    std::unique_ptr<DeviceTexture> createTexture(const Image& image, Mipmaps) override {
        return std::make_unique<Pixels>(*this, image);
    }
    void draw(const DrawList&) override {}

    PixelSize viewport{1280, 640};
    int textures = 0;
    int uploads = 0;
};

class LabelDrawingTest : public ::testing::Test {
protected:
    Label* add(std::string_view text, const std::string& font, float size = 0) {
        auto* label = create<Label>(text, "ui/fonts/" + font + ".fnt", size);
        // The fractional position makes the pixel alignment checked below the work of the drawing
        // code and not of the test's numbers.
        label->setPosition({600.3f, 300.6f});
        scene.addChild(label);
        return label;
    }

    // Returns the canvas's own list, which the next call fills anew. A test that compares frames
    // must copy the list or the quad first.
    const DrawList& drawFrame() {
        engine.step();
        canvas.begin(stage().visibleSize());
        stage().render(canvas);
        return canvas.drawList();
    }

    // The rows of pixels that a quad of the frame's first batch shows, top first.
    std::vector<std::vector<Image::Pixel>> pixelsOf(const Quad& quad) const {
        // The cast holds because the textures come from MemoryGraphics::createTexture, which makes
        // nothing but Pixels.
        const auto* device = canvas.drawList().batches.front().state.texture->deviceTexture();
        const Image& atlas = static_cast<const MemoryGraphics::Pixels*>(device)->image;
        // Rounds away float error: 0.25 of an atlas 1024 wide is texel 256. The width also serves
        // for v, so the atlas must be square.
        const auto texel = [&](float fraction) {
            return static_cast<int>(std::lround(fraction * atlas.width()));
        };
        std::vector<std::vector<Image::Pixel>> rows;
        for (int y = texel(quad[2].v); y < texel(quad[0].v); ++y) {
            rows.emplace_back(&atlas.at(texel(quad[0].u), y), &atlas.at(texel(quad[1].u), y));
        }
        return rows;
    }

    // Declared before the engine and so destroyed after it, because a texture's destructor still
    // counts down in the device.
    MemoryGraphics device;
    testing::HeadlessEngine engine{{.frameSize = {1280, 640}, .graphics = &device}};
    Scene& scene = engine.showEmptyScene();
    Canvas canvas;
};

float heightOf(const Quad& quad) {
    return quad[2].y - quad[0].y;
}

TEST_F(LabelDrawingTest, PaintsShadowsThenOutlinesThenGradedLetters) {
    add("I I", "title", 60);
    const std::vector<Quad>& quads = drawFrame().quads;
    // Two letters in three layers make six quads, and the space makes none. The layers come one
    // after another: shadows at 0 and 1, outlines at 2 and 3, letters at 4 and 5.
    ASSERT_EQ(quads.size(), 6u);
    const Quad &shadow = quads[0], &outline = quads[2], &letter = quads[4];
    EXPECT_NEAR(outline[0].y - shadow[0].y, 4, 0.01f);
    EXPECT_NEAR(heightOf(outline) - heightOf(letter), 9, 1.01f);
    EXPECT_EQ(outline[0].color, (Image::Pixel{0x5A, 0x0B, 0x10, 255}));
    EXPECT_NEAR((letter[0].y + letter[2].y) / 2, 300.6f, 2) << "capitals are centred";

    const auto rows = pixelsOf(letter);
    constexpr std::size_t kBlue = 2;
    // The middle column runs through the stem of the I. Rows a little inside both ends avoid the
    // softened edge, so the fall in blue is the gradient's.
    const std::size_t stem = rows[0].size() / 2;
    EXPECT_GT(rows[4][stem][kBlue], 0xC0);
    EXPECT_NEAR(rows[rows.size() - 5][stem][kBlue], 0x48, 0x10);
}

TEST_F(LabelDrawingTest, GlyphsMatchTheScreensPixelsAtAnyDensityAndScale) {
    Label* label = add("H", "text");
    // Density times scale gives 1, 2, 4 and 0.5 pixels per unit. At density 2 and scale 2 the
    // letter is about 31 units high and needs about 62 rows in the atlas.
    for (const auto& [density, scale] : {std::pair{1, 1.0f}, {2, 1.0f}, {2, 2.0f}, {1, 0.5f}}) {
        device.viewport = {1280 * density, 640 * density};
        label->setScale(scale);
        const Quad quad = drawFrame().quads.at(0);
        EXPECT_NEAR(heightOf(quad) * density, pixelsOf(quad).size(), 0.01f);
        EXPECT_NEAR(heightOf(quad), 22 * 0.71f * scale, 3.5f);
        if (scale == 1) {
            // The remainder is the signed distance to the nearest whole pixel, so 299.999 counts
            // as -0.001 and not as 0.999.
            EXPECT_NEAR(std::remainder(quad[0].x * density, 1), 0, 0.01f);
            EXPECT_NEAR(std::remainder(quad[0].y * density, 1), 0, 0.01f);
        }
    }
}

TEST_F(LabelDrawingTest, AllFontsShareOneBatchAndAGlyphIsRasterisedOnce) {
    add("Hạ bộ", "button_jade");
    add("Hoàng Nam", "name");
    Label* money = add("0123456789", "money_won", 48);
    EXPECT_EQ(device.uploads, 0) << "nothing is rasterised until it is drawn";
    EXPECT_EQ(drawFrame().batches.size(), 1u);

    const int uploads = device.uploads;
    const std::size_t quads = canvas.drawList().quads.size();
    money->setText("907");
    add("Hạ bộ", "button_cinnabar");
    // Going from ten digits to three removes 7 glyphs of three quads each, and the new label adds
    // 4 letters, as its space has no quad. Their glyphs are already in the atlas, hence no upload.
    EXPECT_EQ(drawFrame().quads.size(), quads - 7 * 3 + 4 * 3);
    EXPECT_EQ(device.uploads, uploads);
}

// A count-down drawn before other text rasterises its new figures in the middle of a frame. The text drawn
// from the atlas before or after them shows the same pixels as before.
TEST_F(LabelDrawingTest, NewGlyphsChangeNoOtherTextNorTheNextFrame) {
    add("Quav", "text");
    Label* count = add("59:50", "number");
    count->setPositionY(100);
    add("bộ", "text")->setPositionX(900);
    // The first frame fills the atlas, so the copy taken next is of a frame that rasterises
    // nothing new.
    drawFrame();
    const DrawList before = drawFrame();

    count->setText("48:37");
    const DrawList after = drawFrame();
    EXPECT_TRUE(drawFrame() == after) << "a frame that changes nothing";
    const std::vector<Scissor> areas = changedAreas(before, after);
    EXPECT_FALSE(areas.empty());
    for (const Scissor& area : areas) {
        // The count-down stands at height 100 and the other texts near 300, so an area reaching
        // 200 would mean that one of those had changed.
        EXPECT_LT(area.top, 200) << "only the count-down changed";
    }
}

TEST_F(LabelDrawingTest, AFullAtlasStartsAfreshWithoutHarmingAnyLabel) {
    add("ễ", "text");
    const auto expected = pixelsOf(drawFrame().quads.at(0));
    Label* filler = add("WMQ", "text");
    const std::uint64_t generation = glyphAtlas().generation();
    // Each new size needs new glyphs, which fills the atlas until it has started afresh twice. The
    // check on the size ends the loop if that never happens.
    for (float size = 256; glyphAtlas().generation() < generation + 2; --size) {
        ASSERT_GT(size, 100);
        filler->setFontSize(size);
        const DrawList& frame = drawFrame();
        ASSERT_EQ(frame.quads.size(), 4u);
        ASSERT_EQ(pixelsOf(frame.quads[0]), expected);
        // One atlas may still be alive while its successor is in use, but older ones must be gone.
        ASSERT_LE(device.textures, 2);
    }
    EXPECT_EQ(pixelsOf(drawFrame().quads.at(0)), expected);
}

}  // namespace
}  // namespace engine
