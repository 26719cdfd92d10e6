/*
 * Draws small scenes and compares single pixels with colours worked out by hand, covering order,
 * blending, clipping, masks, sprite frames and particles. Points are given in scene units from the
 * bottom left corner. Where pictures are involved, two of their pixels make one unit. The last two
 * tests look at which frames are drawn at all, and at whether redrawing only the changed parts
 * gives the same picture as drawing everything.
 */
#include <random>

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/render/ClippingNode.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TestImages.h"
#include "engine/text/Label.h"
#include "support/engine/PixelTest.h"

namespace engine::testing {
namespace {

using Drawing = PixelTest;

template <class T>
T* placed(T* node, const Rect& box) {
    // With the anchor at zero, the position is the bottom left corner, so a box can be given in
    // its parent's coordinates.
    node->setAnchor({});
    node->setPosition(box.origin);
    node->setSize(box.size);
    return node;
}

Node* block(Color color, const Rect& box) {
    return placed(create<ColorLayer>(color), box);
}

Sprite* spriteOf(const Image& image, const Rect& box) {
    return placed(create<Sprite>(create<SpriteFrame>(create<Texture>(image))), box);
}

// Clips itself and its children to its own rectangle by drawing them inside the canvas's clip
// callback. The clip uses the node's transform, so it moves along with the node.
class Cropped final : public Node {
    void drawWithChildren(Canvas& canvas, const DrawState& state) override {
        canvas.clipToRect({{}, size()}, state.transform, [&] { Node::drawWithChildren(canvas, state); });
    }
    bool reshapesChildren() const override { return true; }
};

// Reaches beyond the tested points on every side, so that whatever limits it must be a clip or a
// mask.
constexpr Rect kHuge{{-1000, -1000}, {3000, 3000}};

// The child with order -1 is drawn before its parent: it shows at 350, beyond the parent's width,
// but is covered at 250. Of the two children with equal order, the green one was added later and
// covers the blue one at 125. White was added first, yet its higher order puts it on top.
TEST_F(Drawing, GoesByZOrderThenByOrderOfAdding) {
    Node* parent = block(kRed, {{0, 0}, {300, 100}});
    parent->addChild(block(kWhite, {{0, 0}, {100, 100}}), 1);
    parent->addChild(block(kBlue, {{0, 0}, {200, 100}}));
    parent->addChild(block(kGreen, {{0, 0}, {150, 100}}));
    parent->addChild(block(kGreen, {{0, 0}, {400, 100}}), -1);
    scene.addChild(parent);

    expectColors({{{50, 50}, kWhite},
                  {{125, 50}, kGreen},
                  {{175, 50}, kBlue},
                  {{250, 50}, kRed},
                  {{350, 50}, kGreen},
                  {{50, 150}, kBlack}});
}

// White tinted red at opacity 128 covers about half of the blue, leaving 127 of it. The glow adds
// its red to the blue without dimming it. The glass pixel is premultiplied: its green of 128 is
// added as it stands, where a straight colour would have been halved again to 64.
TEST_F(Drawing, BlendsOpacityTintAndAddedLight) {
    addToScene<ColorLayer>(kBlue);
    Sprite* faded = spriteOf(plainImage({2, 2}, kWhite), {{0, 0}, {100, 100}});
    faded->setTint(kRed);
    faded->setOpacity(128);
    writeAsset("red.png", plainImage({8, 8}, kRed).encodePng());
    writeAsset("glow.plist", R"(<particles picture="red.png" additive="true" burst="1" startSize="100"/>)");
    auto* glowing = create<ParticleSystem>("glow.plist");
    glowing->setPosition({150, 50});
    writeAsset("glass.png", plainImage({8, 8}, {0, 128, 0, 128}).encodePng());
    scene.addChild(faded);
    scene.addChild(glowing);
    scene.addChild(placed(create<Sprite>("glass.png"), {{200, 0}, {100, 100}}));

    expectColors({{{50, 50}, {128, 0, 127}}, {{150, 50}, {255, 0, 255}}, {{250, 50}, {0, 128, 127}}});
}

TEST_F(Drawing, NestedRectanglesClipToWhatTheyShare) {
    Node* outer = placed(addToScene<Cropped>(), {{100, 100}, {200, 200}});
    // The inner box is placed relative to the outer one, so it covers 200 to 400 on the screen and
    // shares 200 to 300 with it. The top and right edges are exclusive: 299 is drawn and 300 is
    // not.
    Node* inner = placed(create<Cropped>(), {{100, 100}, {200, 200}});
    inner->addChild(block(kGreen, kHuge));
    outer->addChild(block(kRed, kHuge));
    outer->addChild(inner);
    // Added after the clipped nodes and outside both of them, to show that no clip stays in force.
    scene.addChild(block(kBlue, {{500, 500}, {50, 50}}));

    expectColors({{{99, 100}, kBlack},
                  {{100, 100}, kRed},
                  {{299, 299}, kGreen},
                  {{300, 300}, kBlack},
                  {{520, 520}, kBlue}});
}

TEST_F(Drawing, MasksNestInvertAndLeaveNoTrace) {
    Image faintLeftHalf({100, 100});
    // An alpha of 9 is barely visible, but it is above the threshold of 0 and so counts as part of
    // the mask.
    paint(faintLeftHalf, 0, 0, {50, 100}, {9, 9, 9, 9});
    auto* outer = addToScene<ClippingNode>(spriteOf(faintLeftHalf, {{0, 0}, {200, 200}}));
    // Inverted, the mask hides its left half, 0 to 100, and shows everything else, also what lies
    // beyond the stencil. So the inner node is still visible at 250, and ends at 300 because of
    // its own mask.
    outer->setInverted(true);
    outer->setAlphaThreshold(0);
    outer->addChild(block(kRed, {{0, 0}, {200, 200}}));
    auto* inner = create<ClippingNode>(block(kWhite, {{0, 0}, {300, 100}}));
    inner->addChild(block(kGreen, kHuge));
    outer->addChild(inner);
    // Without a threshold even a clear picture masks; this one has the same stencil bit as the first.
    addToScene<ClippingNode>(spriteOf(Image({2, 2}), {{400, 400}, {100, 100}}))
        ->addChild(block(kBlue, kHuge));

    expectColors({{{50, 50}, kBlack},
                  {{50, 150}, kBlack},
                  {{150, 150}, kRed},
                  {{150, 50}, kGreen},
                  {{250, 50}, kGreen},
                  {{350, 50}, kBlack},
                  {{450, 450}, kBlue}});
}

// The sheet's part of 80 by 80 pixels belongs at the top of a picture of 200 by 200, 20 pixels
// from the left. On the screen the whole picture covers 0 to 100, and the part covers x 10 to 50
// and y 60 to 100, red above green. The blue around it in the sheet must not show.
TEST_F(Drawing, TrimmedFrameKeepsItsPlaceAlsoWhenFlipped) {
    Image sheet = plainImage({200, 200}, kBlue);
    paint(sheet, 20, 40, {80, 40}, kRed);
    paint(sheet, 20, 80, {80, 40}, kGreen);
    writeAsset("sheet.png", sheet.encodePng());
    writeAsset("sheet.plist", R"(<sheet>
        <frame name="a" x="20" y="40" w="80" h="80" left="20" top="0" width="200" height="200"/></sheet>)");
    ASSERT_TRUE(spriteFrames().addSheet("sheet.plist"));
    auto* sprite = addToScene<Sprite>("a");
    sprite->setPosition({50, 50});

    expectColors(
        {{{30, 90}, kRed}, {{30, 70}, kGreen}, {{5, 90}, kBlack}, {{55, 90}, kBlack}, {{30, 55}, kBlack}});
    // The flip mirrors the whole picture, not just the trimmed part, so red moves from the top
    // edge to the bottom edge.
    sprite->setFlippedY(true);
    expectColors({{{30, 10}, kRed}, {{30, 30}, kGreen}, {{30, 90}, kBlack}});
}

// Negative offsets let the picture stick out by 20 pixels, or 10 units, on each side of its
// nominal size. With the box starting at 100, the blue shadow covers 90 to 100 and the red border
// 100 to 110, however wide the plate is stretched.
TEST_F(Drawing, NineSlicesKeepBordersAndOverhangingShadow) {
    Image sheet = plainImage({160, 160}, kBlue);
    paint(sheet, 20, 20, {120, 120}, kRed);
    paint(sheet, 40, 40, {80, 80}, kGreen);
    writeAsset("sheet.png", sheet.encodePng());
    writeAsset("sheet.plist", R"(<sheet><frame name="plate" x="0" y="0" w="160" h="160" left="-20" top="-20"
        width="120" height="120" insets="30 30 30 30"/></sheet>)");
    ASSERT_TRUE(spriteFrames().addSheet("sheet.plist"));
    // The insets take 15 units at the top and 15 at the bottom, so a height of 32 leaves 2 for a
    // middle row that is 30 units high in the picture. The red border at the top still covers 122
    // to 132.
    placed(addToScene<Sprite>("plate"), {{100, 100}, {400, 32}});

    expectColors({{{88, 116}, kBlack},
                  {{95, 116}, kBlue},
                  {{105, 116}, kRed},
                  {{113, 116}, kGreen},
                  {{486, 116}, kGreen},
                  {{495, 116}, kRed},
                  {{505, 116}, kBlue},
                  // The middle row is squeezed to a fifteenth, and its borders stay sharp.
                  {{300, 126}, kRed},
                  {{300, 137}, kBlue},
                  {{300, 144}, kBlack}});
}

TEST_F(Drawing, ParticlesFlyDieAndStartAgain) {
    writeAsset("dot.png", plainImage({8, 8}, kWhite).encodePng());
    writeAsset("shot.plist", R"(<particles picture="dot.png" burst="1" life="2" angle="0" speed="100"
        gravityY="-200" startSize="20" startColor="#FF0000FF" endColor="#0000FFFF"/>)");
    // The handle keeps the system alive once it has removed itself from the scene, so that it can
    // be started again below.
    const Handle<ParticleSystem> particles = addToScene<ParticleSystem>("shot.plist");
    particles->setPosition({100, 400});
    particles->setRemoveWhenFinished(true);

    engine.step(1);
    // After one second the particle is 100 to the right and 200 / 2 = 100 down, halfway through
    // its life and so halfway from red to blue. It is 20 wide, so 215 lies outside.
    expectColors({{{200, 300}, {127, 0, 127}}, {{215, 300}, kBlack}, {{100, 400}, kBlack}});
    engine.step(1.1);
    EXPECT_EQ(particles->parent(), nullptr);

    particles->restart();
    scene.addChild(particles);
    engine.step(0.5);
    // A quarter of its life after the restart, it has gone 50 to the right and 200 * 0.25 / 2 = 25
    // down, and has three quarters of its red left.
    expectColors({{{150, 375}, {191, 0, 63}}});
}

// draw() tells whether the frame had to be drawn. Moving a node that is off the screen before and
// after changes nothing visible. New pixels in a texture do count, even though no node was
// touched.
TEST_F(Drawing, SkipsAFrameThatLooksLikeTheLast) {
    Sprite* sprite = spriteOf(plainImage({2, 2}, kRed), {{0, 0}, {100, 100}});
    Node* offScreen = block(kRed, {{-500, 0}, {100, 100}});
    scene.addChild(sprite);
    scene.addChild(offScreen);
    EXPECT_TRUE(window.draw());

    offScreen->setPositionY(50);
    EXPECT_FALSE(window.draw());
    sprite->setPositionX(1);
    EXPECT_TRUE(window.draw());
    sprite->frame()->texture()->update(0, 0, plainImage({2, 2}, kGreen));
    EXPECT_TRUE(window.draw());
    EXPECT_FALSE(window.draw());
    expectColors({{{50, 50}, kGreen}});
}

// What a software renderer has put on the screen.
Image shownPixels() {
    const SDL_Surface* screen = SDL_GetWindowSurface(SDL_GL_GetCurrentWindow());
    Image image({screen->w, screen->h});
    // The surface's rows may be longer than the picture, hence its pitch; the image's rows are
    // packed.
    SDL_ConvertPixels(screen->w, screen->h, SDL_PIXELFORMAT_ARGB8888, screen->pixels, screen->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.data(), screen->w * sizeof(Image::Pixel));
    return image;
}

// Changes a scene at random for 150 frames and compares the screen, where only changed parts were
// redrawn, with a full drawing of the same scene. The seed is fixed, so a failing frame number can
// be reached again.
TEST_F(Drawing, RedrawingWhatChangedGivesTheSamePixelsAsDrawingAll) {
    if (!std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe")) {
        GTEST_SKIP() << "a graphics card draws whole frames";
    }
    std::mt19937 dice(1);
    const auto upTo = [&](float most) { return std::uniform_real_distribution<float>(0, most)(dice); };
    // Boxes start up to 60 below zero, so some hang over the edges of the screen and some may be
    // empty or very thin.
    const auto anyBox = [&] { return Rect{{upTo(700) - 60, upTo(700) - 60}, {upTo(120), upTo(120)}}; };
    Node* mask = block(kWhite, {{200, 200}, {300, 300}});
    // A plain parent, a masking one and a cropping one. The casts give the elements one type,
    // which the array needs to deduce its own, and the fractions keep the cropping edges off whole
    // units.
    const std::array parents{addToScene<Node>(), static_cast<Node*>(addToScene<ClippingNode>(mask)),
                             static_cast<Node*>(placed(addToScene<Cropped>(), {{50.3f, 50.5f}, {300, 300}}))};
    // The mask and the cropping node are changed like the rest, so the limits themselves move,
    // turn and vanish as well as what they limit.
    std::vector<Node*> nodes{mask, parents.back()};
    for (int index = 0; index < 60; ++index) {
        const Color color = std::array{kRed, kGreen, kBlue, kWhite}[index % 4];
        nodes.push_back(index % 5 == 0 ? spriteOf(plainImage({2, 2}, color), anyBox())
                                       : block(color, anyBox()));
        parents[index % parents.size()]->addChild(nodes.back());
    }
    // Figures, whose new glyphs come into the atlas in the middle of a frame, among text drawn from it.
    writeAsset("Figures.ttf", *readFile(Files::bundledAssetFolder() + "/ui/fonts/Roboto-Black.ttf"));
    writeAsset("figures.fnt",
               R"(<font letters="Figures.ttf" digits="Figures.ttf" size="20" color="FFFF00"/>)");
    std::vector<Label*> figures;
    for (int index = 0; index < 9; ++index) {
        figures.push_back(create<Label>("0", "figures.fnt", upTo(40) + 8));
        figures.back()->setPosition(anyBox().origin);
        nodes.push_back(figures.back());
        parents[index % parents.size()]->addChild(nodes.back());
    }

    // At a size where the edges of areas fall between pixels.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 333, 333);
    window.handleEvents();
    for (int frame = 0; frame < 150; ++frame) {
        // Between one and twelve changes in a frame. The same node may be picked more than once.
        for (int change = 0; change <= frame % 12; ++change) {
            Node* node = nodes[dice() % nodes.size()];
            switch (dice() % 5) {
                case 0: node->setPosition(anyBox().origin); break;
                case 1: node->setRotation(upTo(360)); break;
                // Goes up to 300 on purpose, beyond the full opacity of 255.
                case 2: node->setOpacity(static_cast<int>(upTo(300))); break;
                case 3: node->setZOrder(static_cast<int>(upTo(9))); break;
                // Shows the node about two times in three, so that the scene does not empty out.
                default: node->setVisible(upTo(3) > 1);
            }
        }
        figures[dice() % figures.size()]->setText(std::to_string(dice() % 100000));
        window.draw();
        // The screen is read before capture() draws the whole scene, so the full drawing cannot
        // affect what is compared.
        const Image shown = shownPixels();
        const Image whole = window.capture();
        ASSERT_TRUE(std::equal(whole.data(), whole.data() + whole.width() * whole.height(), shown.data()))
            << "frame " << frame;
    }
}

}  // namespace
}  // namespace engine::testing
