#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/render/Window.h"
#include "engine/storage/Files.h"
#include "support/engine/HeadlessEngine.h"

namespace engine::testing {

/// The engine in an offscreen window, with an empty scene and an asset folder that the test fills.
/// The design is 640 x 640, at one pixel for each unit.
class PixelTest : public ::testing::Test {
protected:
    static constexpr int kSide = 640;

    template <class T, class... Args>
    T* addToScene(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        scene.addChild(node);
        return node;
    }

    void writeAsset(const std::string& name, std::string_view bytes) {
        ASSERT_TRUE(writeFile(assets.path() + "/" + name, bytes));
    }

    /// Each point of the stage, drawn now, has the colour beside it, give or take rounding.
    void expectColors(const std::vector<std::pair<Vec2, Color>>& expected) {
        const Image screen = window.capture();
        for (const auto& [point, color] : expected) {
            const auto [r, g, b, a] =
                screen.at(static_cast<int>(point.x), kSide - 1 - static_cast<int>(point.y));
            EXPECT_LE(std::abs(r - color.r) + std::abs(g - color.g) + std::abs(b - color.b), 6)
                << "at " << point.x << ", " << point.y << " is " << +r << " " << +g << " " << +b;
        }
    }

    TemporaryFolder assets;
    Window window{{.size = {kSide, kSide}, .offscreen = true}};
    HeadlessEngine engine{{.frameSize = window.frameSize(),
                           .assetFolder = assets.path(),
                           .graphics = &window.graphics(),
                           .loadOnWorker = true}};
    Scene& scene = engine.showEmptyScene();
};

}  // namespace engine::testing
