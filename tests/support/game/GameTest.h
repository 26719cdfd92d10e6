#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/game/HeadlessGame.h"

namespace quav::test {

/// A headless game whose server has not been started.
class GameTest : public ::testing::Test, public HeadlessGame {};

/// A headless game on a new profile, with its server running.
class ServerTest : public GameTest {
protected:
    ServerTest() { startServer(); }
};

}  // namespace quav::test
