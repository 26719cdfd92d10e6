/*
 * Sets up the game's shared state on a running headless engine: globals are reset first, then come
 * design height, sheets and texts, and the empty scene goes on last.
 */
#include "support/game/BareGame.h"

#include "common/Globals.h"
#include "common/TextManager.h"
#include "engine/scene/Stage.h"
#include "support/engine/BakedSheets.h"

namespace quav {

BareGame::BareGame(const engine::testing::HeadlessOptions& options) : HeadlessEngine(options) {
    resetGlobals();
    s_resolution_ratio = options.frameSize.width / options.frameSize.height;
    engine::stage().setDesignHeight(kDesignHeight);
    engine::testing::loadBakedSheets();
    TextManager::getInstance()->loadData("data/localize.json");
    showEmptyScene();
}

}  // namespace quav
