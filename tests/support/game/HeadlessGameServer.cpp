/*
 * Notes itself in _startAgain, then brings up the client's store, the version code, the channel,
 * the server and the texts in that order, clearing the server's counters before its user data is
 * reset.
 */
#include "bridge/CallToOtherLanguage.h"
#include "channel/AdapterClientServer.h"
#include "common/Globals.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "server/dispatch/ServerOffline.h"
#include "support/game/HeadlessGame.h"

namespace quav::test {

void HeadlessGame::startServer() {
    _startAgain = &HeadlessGame::startServer;
    UserData::getInstance();
    s_versionCode = CallToOtherLanguage::getInstance()->getVersionCode();
    AdapterClientServer::getInstance();
    ServerOffline::resetCounters();
    ServerOffline::getInstance()->resetUserData();
    TextManager::getInstance()->loadData("localize.json");
}

}  // namespace quav::test
