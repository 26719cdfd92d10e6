#pragma once

#include <gtest/gtest.h>

#include "support/engine/HeadlessEngine.h"

namespace engine::testing {

/// A headless engine with an empty scene on stage.
class EngineTest : public ::testing::Test, public HeadlessEngine {
protected:
    template <class T = Node, class... Args>
    T* addToScene(Args&&... args) {
        T* node = create<T>(std::forward<Args>(args)...);
        scene.addChild(node);
        return node;
    }

    Scene& scene = showEmptyScene();
};

}  // namespace engine::testing
