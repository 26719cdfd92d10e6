#pragma once

#include "app/QuavApplication.h"
#include "support/engine/HeadlessEngine.h"

namespace quav {

/// The game's art, texts and singletons on an empty scene, without its splash or its server.
class BareGame : public engine::testing::HeadlessEngine {
public:
    explicit BareGame(const engine::testing::HeadlessOptions& options = {});

private:
    /// Never launched: it is here for its teardown.
    QuavApplication _application;
};

}  // namespace quav
