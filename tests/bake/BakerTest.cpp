/*
 * Runs the baker as a separate program on small source trees and checks what it prints and writes.
 * Each test has a temporary folder, with sources under "in" and results under "out": write() fills
 * the one, bake() runs the program, and pixel() reads a picture from the other. Several tests bake
 * more than once, because what a second run does or leaves alone is the point, so the order of
 * writes and bakes matters.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <png.h>
#include <pugixml.hpp>

#include "engine/storage/Files.h"
#include "support/engine/TemporaryFolder.h"

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

// The drawing is 10 units wide and high and is baked at two pixels a unit, so its pixels run from
// 0 to 19. The body is an argument and not part of the format, so doubled braces in it stay
// doubled.
std::string svg(const std::string& body, const std::string& attributes = "") {
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10" {}>{}</svg>)",
                       attributes, body);
}

// The fill may be a colour or a reference such as url(#paint), which makes the picture depend on
// the shared part.
std::string square(const std::string& fill) {
    return svg(fmt::format(R"(<rect width="10" height="10" fill="{}"/>)", fill));
}

// A gradient with a single stop paints one solid colour, so any pixel tells which state of the
// part a picture was baked from.
std::string paint(const std::string& colour) {
    return svg(fmt::format(R"(<linearGradient id="paint"><stop stop-color="{}"/></linearGradient>)", colour));
}

// Runs the real baker on a few sources of its own.
class BakerTest : public testing::Test {
protected:
    // Gives each test a sheet made from the folder "frames" and a part that other drawings can
    // refer to.
    BakerTest() {
        write("art/sheets.json", R"({"Sheet": ["frames"]})");
        write("art/parts/paint.svg", paint("#FF0000"));
    }

    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((_sources / name).parent_path());
        std::ofstream(_sources / name) << text;
    }

    // What the baker printed, then "failed" if it did.
    std::string bake() const {
        // Errors are merged into the ordinary output, so one string holds all that a test may look
        // for.
        const std::string command =
            fmt::format("QUAV_BAKE_CACHE= '{0}' '{1}/in' '{1}/out' '{1}/work' '{1}/code' 2>&1", QUAV_BAKER,
                        _root.string());
        FILE* pipe = popen(command.c_str(), "r");
        std::string output;
        // The letter is an int because EOF has to differ from each possible byte, 0xFF included.
        for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) {
            output += static_cast<char>(letter);
        }
        // pclose() waits for the baker and returns its status; the output has been read to its end
        // by then.
        return output + (pclose(pipe) == 0 ? "" : "failed");
    }

    // As "RRGGBBAA".
    std::string pixel(const std::string& name, int x, int y) const {
        // libpng's simplified interface wants the structure zeroed and its version set before the
        // first call.
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, (_baked / name).c_str())) {
            // Returned in place of a colour, so that a failed comparison shows why the picture
            // could not be read.
            return image.message;
        }
        // The format has to be set before the size is taken, which depends on it: a 20 by 20
        // picture needs 1600 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr);
        // Four bytes a pixel, row by row: (19, 19) in a picture 20 wide starts at (19 * 20 + 19) *
        // 4 = 1596. Beyond the end, at() throws.
        const std::uint8_t* rgba = &bytes.at((y * image.width + x) * 4);
        return fmt::format("{:02X}{:02X}{:02X}{:02X}", rgba[0], rgba[1], rgba[2], rgba[3]);
    }

    // Each of these is built from one above it, so their order matters.
    engine::testing::TemporaryFolder _folder;
    const fs::path _root = _folder.path();
    const fs::path _sources = _root / "in";
    const fs::path _baked = _root / "out";
};

TEST_F(BakerTest, BakesAgainOnlyWhatAChangeReaches) {
    write("art/user.svg", square("url(#paint)"));
    write("art/bystander.svg", square("#00FF00"));
    write("art/frames/bystander.svg", square("#00FF00"));
    EXPECT_EQ(bake(), "Baked 4\n");
    EXPECT_EQ(pixel("user.png", 19, 19), "FF0000FF");
    // Nothing has changed, so the baker has nothing to do and prints nothing.
    EXPECT_EQ(bake(), "");

    // The second colour is the one first baked: going back to an earlier state must count as a
    // change too.
    for (const std::string colour : {"0000FF", "FF0000"}) {
        write("art/parts/paint.svg", paint("#" + colour));
        // Just one, as neither bystander refers to the part.
        EXPECT_EQ(bake(), "Baked 1\n");
        EXPECT_EQ(pixel("user.png", 0, 0), colour + "FF");
    }
}

TEST_F(BakerTest, RestoresLostFilesAndRemovesOnlyItsOwnStaleOnes) {
    write("data/kept.json", "{}");
    write("data/dropped.json", "{}");
    bake();
    // Has no source and was not written by the baker, so the next run must leave it alone, unlike
    // the result whose source is removed below.
    std::ofstream(_baked / "foreign.txt") << "not the baker's";
    fs::remove(_baked / "data/kept.json");
    fs::remove(_sources / "data/dropped.json");
    bake();
    EXPECT_TRUE(fs::exists(_baked / "data/kept.json"));
    EXPECT_TRUE(fs::exists(_baked / "foreign.txt"));
    EXPECT_FALSE(fs::exists(_baked / "data/dropped.json"));
}

TEST_F(BakerTest, MakesEveryCombinationOfAFamilyWithStraightAlpha) {
    write("art/tables/colours.json", R"([{"colour": "red"}, {"colour": "blue"}])");
    write("art/chip.svg", svg(R"(<rect width="10" height="10" fill="{{colour}}" opacity="{{opacity}}"/>)"));
    // Two colours crossed with two states make four pictures. The first state names nothing, so
    // its picture is plain "red" with the default opacity of 1; the second gives "red_faint".
    write("art/chip.json", R"({"name": "{{colour}}{{state}}", "defaults": {"opacity": 1},
                               "cross": ["colours", [{}, {"state": "_faint", "opacity": 0.2}]]})");
    bake();
    EXPECT_EQ(pixel("red.png", 5, 5), "FF0000FF");
    // An opacity of 0.2 is 51 of 255, or 33 in hexadecimal. The blue stays FF; premultiplied by
    // the alpha, it would be 33 too.
    EXPECT_EQ(pixel("blue_faint.png", 5, 5), "0000FF33");
}

TEST_F(BakerTest, TrimsAFrameAndLetsItsBleedOverhang) {
    write("art/frames/other.svg", square("#00FF00"));
    // The raw string needs a delimiter of its own, as the text contains a bracket followed by a
    // quote, which would end a plain one.
    write("art/frames/bar.svg", svg(R"svg(<rect x="-2" y="3" width="13" height="4" fill="url(#paint)"/>)svg",
                                    R"(data-bleed="5" data-slice="1 2 3 4")"));
    bake();
    pugi::xml_document sheet;
    ASSERT_TRUE(sheet.load_file((_baked / "Sheet.plist").c_str()));
    const pugi::xml_node bar = sheet.child("sheet").find_child_by_attribute("name", "frames/bar.png");
    std::string shape;
    for (const char* name : {"left", "top", "w", "h", "width", "height", "insets"}) {
        shape += bar.attribute(name).value() + std::string(",");
    }
    // The values are in pixels, twice the drawing's units. The bar runs from -2 to 11 across and
    // from 3 to 7 down, hence left -4, top 6, width 26 and height 8 in a frame of 20 by 20. The
    // left edge may lie outside the frame thanks to the bleed, and the insets 1 2 3 4 double as
    // well.
    EXPECT_EQ(shape, "-4,6,26,8,20,20,2 4 6 8,");
    const int x = bar.attribute("x").as_int();
    const int y = bar.attribute("y").as_int();
    EXPECT_EQ(pixel("Sheet.png", x, y), "FF0000FF");
    // The pixel beside the bar must be empty, so that no neighbour on the sheet shows at its edge.
    EXPECT_EQ(pixel("Sheet.png", x - 1, y), "00000000");
}

TEST_F(BakerTest, ReportsEveryFaultOnALineOfItsOwnAndBakesTheRest) {
    write("art/good.svg", square("url(#paint)"));
    write("art/frames/dangling.svg", square("url(#nothing)"));
    // The group is still open when the drawing is closed on the third line, which is where the
    // error must point.
    write("art/torn.svg", "<svg>\n<g>\n</svg>");
    write("art/sizeless.svg", "<svg/>");
    // The colon is missing on the second line.
    write("data/torn.json", "{\n\"a\" 1}");
    write("particles/lost.xml", R"(<particles picture="nowhere.png"/>)");
    const std::string output = bake();
    EXPECT_THAT(output, AllOf(HasSubstr("dangling.svg: error: there is no part #nothing\n"),
                              HasSubstr("torn.svg: error: near line 3"), HasSubstr("sizeless.svg: error: "),
                              HasSubstr("torn.json: error: line 2"), HasSubstr("\"nowhere.png\""),
                              testing::EndsWith("failed")));
    EXPECT_EQ(pixel("good.png", 0, 0), "FF0000FF");
    // The sources are unchanged since the first run, so a baker that took the faulty ones for done
    // would stay silent here.
    EXPECT_THAT(bake(), HasSubstr("sizeless.svg: error: ")) << "a failure must not count as baked";
}

TEST_F(BakerTest, CompilesLayoutsWithSharedStylesAgainstTheArtThereIs) {
    write("art/frames/box.svg", square("#00FF00"));
    write("layouts/styles/kit.json", R"({"styles": {"box": {"type": "image", "frame": "frames/box.png"}}})");
    write("layouts/ui/Board.json", R"({"children": [{"name": "Root", "style": "box"}]})");
    EXPECT_THAT(bake(), testing::Not(HasSubstr("failed")));
    EXPECT_TRUE(fs::exists(_baked / "ui/Board.csb"));

    // Only the art is renamed. The layout's own file is untouched, yet it must be compiled again,
    // because the frame it names is gone.
    fs::rename(_sources / "art/frames/box.svg", _sources / "art/frames/crate.svg");
    EXPECT_THAT(bake(), HasSubstr("Board.json: error: node /Root: frame: unknown frame \"frames/box.png\""));
}

TEST_F(BakerTest, BakesASoundToTheSameBytesAndAgainWhenItsScoreOrPartChanges) {
    // Writes the part, the score and the recipe, bakes, and returns the bytes of the result. The
    // recipe stays the same throughout; only the notes or the noise differ from call to call.
    const auto bakeTune = [this](const std::string& notes, const std::string& noise) {
        write("sound/parts/hiss.sox", "sox -n hiss.wav synth 0.2 " + noise + "\n  gain -20 channels 2");
        write("sound/tune.abc", "X:1\nM:2/4\nL:1/4\nK:C\n" + notes + "|\n");
        write("sound/tune.sox", "use hiss  # a comment\nsox -m score.wav hiss.wav out.wav");
        EXPECT_EQ(bake(), "Baked 1\n");
        return engine::readFile(_baked / "sound/tune.mp3").value_or("");
    };
    // Gets the fixture's own sources out of the way, so that the counts in bakeTune() cover the
    // tune alone.
    bake();
    const std::string first = bakeTune("CD", "pinknoise");
    // Compared inside EXPECT_TRUE, so a failure does not print two whole sound files.
    EXPECT_TRUE(bakeTune("CE", "pinknoise") != first);
    // The earlier notes and noise must give the earlier bytes again, although the sound is baked
    // anew; nothing that varies from run to run may get into the file.
    EXPECT_TRUE(bakeTune("CD", "pinknoise") == first);
    EXPECT_TRUE(bakeTune("CD", "whitenoise") != first);
}

TEST_F(BakerTest, RefusesSoundsThatAreFaultySilentOrClipped) {
    // The recipe is refused for its command, even though that would have made the file.
    write("sound/stranger.sox", "touch out.wav");
    write("sound/partless.sox", "use nothing");
    write("sound/silent.sox", "sox -n out.wav trim 0 1");
    // The sine is already at full scale, and 6 dB more roughly doubles it, which clips.
    write("sound/clipped.sox", "sox -n out.wav synth 1 sine 440 gain 6");
    write("sound/limping.sox", "sox score.wav out.wav");
    // With a metre of 2/4 and quarter notes a bar holds two notes, so the three in the middle bar
    // are one too many.
    write("sound/limping.abc", "X:1\nM:2/4\nL:1/4\nK:C\nCD|CDE|CD|\n");
    EXPECT_THAT(bake(),
                AllOf(HasSubstr("stranger.sox: error: cannot understand"), HasSubstr("nothing.sox"),
                      HasSubstr("silent.sox: error: the sound is silent"),
                      HasSubstr("clipped.sox: error: sox"), HasSubstr("limping.sox: error: abc2midi")));
}

}  // namespace
