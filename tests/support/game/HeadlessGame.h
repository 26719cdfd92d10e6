#pragma once

#include <functional>
#include <string>
#include <vector>

#include "channel/HandlerObject.h"
#include "common/JsonHelper.h"
#include "support/engine/HeadlessEngine.h"
#include "support/game/ScriptedHost.h"

namespace quav::test {

/// A message that the server sent.
struct Answer {
    MessageID id;
    JsonDocument message;
};

/// The game's singletons on a headless engine, without screens: a temporary profile, a scripted host and a
/// stepped clock. It leaves nothing behind, so a process can run any number of games, one after another.
///
///     HeadlessGame game;
///     game.startServer();
///     MessageSender::requestGoldBonus();
///     const JsonDocument answer = game.receive(MessageID::GoldBonusAnswer);
class HeadlessGame : public engine::testing::HeadlessEngine {
public:
    explicit HeadlessGame(const engine::testing::HeadlessOptions& options = {});
    ~HeadlessGame();

    /// What the splash scene does: the client's store, the channel, the server, its first run and the texts.
    void startServer();
    /// Quits and starts again on the same profile, host and clock. A server that was running is started
    /// again.
    void restart();

    /// From now on this text stands in for the bundled data file.
    void replaceDataFile(const std::string& name, const std::string& text);
    /// Sets the user's stored money.
    static void setBalance(double money);

    /// What the server has sent since this was last called, in order.
    std::vector<Answer> takeAnswers();
    /// Runs one frame, takes the answers and returns the last with that id; a null document if there is none.
    JsonDocument receive(MessageID id);
    /// Hands each answer to the listener instead of recording it.
    void listen(HandleMessageCallback listener) { _listener = std::move(listener); }

    ScriptedHost host;

private:
    void open();
    void close();
    void onAnswer(MessageID id, const JsonDocument& message);

    engine::testing::TemporaryFolder _replacedData;
    std::string _assetFolder;
    std::vector<Answer> _answers;
    HandleMessageCallback _listener;
    bool _serverStarted = false;
};

}  // namespace quav::test
