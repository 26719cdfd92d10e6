/*
 * Sends pictures through encoding, decoding and scaling, and checks that bad bytes are refused.
 * The tests build images in memory or save them as JPEG through SDL, then hand the bytes to
 * Image::decode. A good picture that is refused fails its test at .value().
 */
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "engine/render/TestImages.h"
#include "engine/storage/Files.h"
#include "support/engine/TemporaryFolder.h"

namespace engine::testing {
namespace {

// The bytes are read back while the folder is still in scope.
std::string jpegOfSize(int width, int height) {
    const TemporaryFolder folder;
    const std::string path = folder.path() + "/picture.jpg";
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(surface, path.c_str(), 90);
    SDL_FreeSurface(surface);
    return readFile(path).value();
}

TEST(Image, SurvivesSavingWithItsTransparency) {
    Image image = plainImage({3, 2}, kRed);
    // Premultiplied: 51 is a fifth of 255, so the straight green that PNG stores is 255, and it
    // comes back as exactly 51.
    image.at(2, 1) = {0, 51, 0, 51};

    const Image loaded = Image::decode(image.encodePng()).value();

    EXPECT_EQ(loaded.size(), image.size());
    EXPECT_EQ(loaded.at(0, 0), image.at(0, 0));
    EXPECT_EQ(loaded.at(2, 1), image.at(2, 1));
}

TEST(Image, StaysOpaqueWhenAJpegIsScaledDown) {
    const Image image = Image::decode(jpegOfSize(64, 32), 0.5625f).value();

    EXPECT_EQ(image.size(), (PixelSize{36, 18}));
    EXPECT_TRUE(image.isOpaque());
}

TEST(Image, ScalingDownKeepsEveryPartInItsPlace) {
    constexpr int kSide = 64;
    constexpr int kStep = 4;
    Image ramps({kSide, kSide});
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Red grows with x and green with y, so a shifted, mirrored or swapped axis shows. The
            // largest value, 63 * 4 = 252, fits a byte.
            ramps.at(x, y) = {std::uint8_t(x * kStep), std::uint8_t(y * kStep), 0, 255};
        }
    }
    for (const float scale : {0.5f, 0.5625f, 0.75f}) {
        const Image image = Image::decode(ramps.encodePng(), scale).value();
        // Maps a scaled pixel's centre back to the source: at scale 0.5, pixel 0 lies at 0.5 / 0.5
        // - 0.5 = 0.5, between two columns, which gives 2.
        const auto expected = [scale](int at) { return ((at + 0.5) / scale - 0.5) * kStep; };
        for (int x = 0, y = image.height() - 1; x < image.width(); ++x, --y) {
            ASSERT_NEAR(image.at(x, y)[0], expected(x), 1) << scale;
            ASSERT_NEAR(image.at(x, y)[1], expected(y), 1) << scale;
        }
    }
}

TEST(Image, RefusesDamagedAndAbsurdPictures) {
    const std::string png = plainImage({64, 64}, kRed).encodePng();
    // The first 33 bytes are the PNG signature (8) and the whole IHDR chunk (25); the gAMA chunk
    // after them announces four bytes and ends.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"a web page", "<html>Not found</html>"},
        {"cut in the header", png.substr(0, 20)},
        {"cut in a chunk that may be skipped", png.substr(0, 33) + std::string("\0\0\0\4gAMA", 8)},
        {"cut in the pixels", png.substr(0, png.size() / 2)},
        {"too wide a PNG", Image({Image::kMaxSide + 1, 1}).encodePng()},
        {"too tall a JPEG", jpegOfSize(1, Image::kMaxSide + 1)},
        {"a drawing of any size behind a JPEG header",
         "\xFF\xD8\xFF\xC0\x01\x01\x08\x01\x01\x01\x01<svg width='9000' height='9'></svg>"},
    };
    for (const auto& [name, bytes] : cases) {
        EXPECT_FALSE(Image::decode(bytes)) << name;
    }
    // The cut falls just before the width and height, which the eight bytes replace. Their count
    // is passed because the literal holds zeros.
    const std::string tooManyPixels = png.substr(0, 16) + std::string("\0\0\x20\0\0\0\x20\0", 8);
    EXPECT_FALSE(Image::measure(tooManyPixels));
}

}  // namespace
}  // namespace engine::testing
