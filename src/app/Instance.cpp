/*
 * Takes the whole game down in one fixed order. The stage is emptied first, then the singletons go
 * one by one, from the layers and the table's managers to the client and server side and at last
 * the bridge to the host. A new singleton belongs ahead of those that its destructor still calls.
 */
#include "app/Instance.h"

#include "bridge/AdsManager.h"
#include "bridge/CallToOtherLanguage.h"
#include "bridge/NativeCallBack.h"
#include "cards/CheatCardLayer.h"
#include "cards/DebugLayer.h"
#include "cards/VorlCardStore.h"
#include "channel/AdapterClientServer.h"
#include "channel/ClientManager.h"
#include "channel/MessageHandler.h"
#include "channel/ServerManager.h"
#include "common/DownloadManager.h"
#include "common/MyActionsManager.h"
#include "common/NotificationManager.h"
#include "common/ResourcesManager.h"
#include "common/SceneManager.h"
#include "common/SoundManager.h"
#include "common/TextManager.h"
#include "common/UserData.h"
#include "engine/Engine.h"
#include "server/dispatch/ServerOffline.h"
#include "server/match/VorlGameMatchManager.h"
#include "table/GPVorlSlotManager.h"
#include "ui/base/BoardManager.h"
#include "ui/base/LoadingLayer.h"
#include "ui/widgets/ClientMoney.h"

namespace quav {

// Needs a living engine, as it begins with Engine::current(). The destructor of QuavApplication
// asks Engine::exists() before it calls this.
void Instance::destroyInstance() {
    // The scenes go first, while everything they are registered with still exists.
    engine::Engine::current().clearStage();

    LoadingLayer::destroyInstance();
    GPVorlSlotManager::destroyInstance();
    VorlCardStore::destroyInstance();
    DebugLayer::destroyInstance();
    CheatCardLayer::destroyInstance();
    UserData::destroyInstance();
    SceneManager::destroyInstance();
    BoardManager::destroyInstance();
    ServerOffline::destroyInstance();
    ClientMoney::destroyInstance();
    MessageHandler::destroyInstance();
    TextManager::destroyInstance();
    DownloadManager::destroyInstance();
    ResourcesManager::destroyInstance();
    MyActionsManager::destroyInstance();
    SoundManager::destroyInstance();
    NotificationManager::destroyInstance();
    ClientManager::destroyInstance();
    VorlGameMatchManager::destroyInstance();
    ServerManager::destroyInstance();
    AdapterClientServer::destroyInstance();
    CallToOtherLanguage::destroyInstance();
    NativeCallBack::destroyInstance();
    // Can follow CallToOtherLanguage because the destructor of AdsManager only unschedules its two
    // timers and does not call the host.
    AdsManager::destroyInstance();
}

}  // namespace quav
