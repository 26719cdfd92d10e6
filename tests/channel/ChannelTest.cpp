/*
 * Checks when queued messages reach their handlers within a frame, and what text requests are sent
 * as. Handlers are registered under the address of a target, and each one that runs adds its
 * target's letter to `heard`, so a string such as "abc" gives the order of delivery. Sending
 * delivers nothing by itself; a step of the game does.
 */
#include "channel/Message.h"
#include "channel/MessageHandler.h"
#include "channel/MessageSender.h"
#include "channel/ServerManager.h"
#include "engine/action/Actions.h"
#include "support/game/GameTest.h"

namespace quav {
namespace {

using enum MessageID;

class Channel : public test::GameTest {
protected:
    void on(
        MessageID id, const char& target, const std::function<void()>& then = [] {}) {
        // The address of `target` is the key for unregistering, so callers pass the fixture's own
        // fields, which stay in place for the whole test. The letter is added after `then`, even
        // if `then` has unregistered this very handler.
        handlers.registerHandleMessage(&target, id, [this, &target, then](MessageID, const JsonDocument&) {
            then();
            heard += target;
        });
    }

    std::string nextFrame() {
        heard.clear();
        step();
        return heard;
    }

    // The text of the request with that id that is waiting in the queue.
    std::string sent(int id) {
        std::string text;
        // The handler writes to a local variable, whose address is also its key, so it must be
        // unregistered before the function returns.
        handlers.registerHandleMessage(&text, MessageID{id}, [&](MessageID, const JsonDocument& request) {
            text = JsonHelper::convertDocumentToString(request);
        });
        step();
        handlers.unregisterHandleMessage(&text);
        return text;
    }

    MessageHandler& handlers = *MessageHandler::getInstance();
    const char a = 'a', b = 'b', c = 'c', d = 'd';
    std::string heard;
};

TEST_F(Channel, AnswersArriveInTheSameFrameAndFollowUpRequestsInTheNext) {
    on(UserDataRequest, a, [] { sendToClient(makeMessage(UserDataAnswer)); });
    on(MailboxRequest, b);
    on(UserDataAnswer, c, MessageSender::requestMailbox);
    MessageSender::requestUserData();
    MessageSender::requestGoldBonus();  // Nobody listens.
    sendToClient(JsonObject().add("no", "id"));
    MessageSender::requestMailbox();
    EXPECT_EQ(heard, "");
    // The answer sent by a's handler is still delivered in this frame, after the waiting mailbox
    // request, hence c after b. The mailbox request made by c's handler waits for the next frame.
    EXPECT_EQ(nextFrame(), "abc");
    EXPECT_EQ(nextFrame(), "b");
    EXPECT_EQ(nextFrame(), "");
}

TEST_F(Channel, DeliversAfterActionsAndBeforeTimers) {
    engine::Scene& scene = showEmptyScene();
    on(MailboxRequest, a);
    on(UserDataRequest, b);
    MessageSender::requestGoldBonus();
    scene.run(engine::call(MessageSender::requestMailbox));
    scene.scheduleOnce("request", 0, MessageSender::requestUserData);
    // The action's request is made before delivery and arrives at once. The timer fires after
    // delivery, so its request arrives a frame later.
    EXPECT_EQ(nextFrame(), "a");
    EXPECT_EQ(nextFrame(), "b");
}

TEST_F(Channel, ADeliveryFollowsChangesToItsOwnList) {
    on(MailboxRequest, a);
    on(MailboxRequest, b, [this] {
        handlers.unregisterHandleMessage(&a);
        handlers.unregisterHandleMessage(&b);
        handlers.unregisterHandleMessage(&d, MailboxRequest);
        // c is registered for another id, so this must leave its mailbox handler alone.
        handlers.unregisterHandleMessage(&c, UserDataRequest);
        on(MailboxRequest, c);
    });
    on(MailboxRequest, c);
    on(MailboxRequest, d);
    MessageSender::requestMailbox();
    // d is removed before its turn and is skipped, while the c added during delivery is still
    // called, after the c that was there before.
    EXPECT_EQ(nextFrame(), "abcc");
    MessageSender::requestMailbox();
    EXPECT_EQ(nextFrame(), "cc");
}

TEST_F(Channel, RequestsKeepTheirWireForm) {
    MessageSender::requestFlightNow(4, 2, 1000);
    // The comparison is on the exact text, so the order of the fields and the bet's ".0" count
    // too.
    EXPECT_EQ(sent(7), R"({"message_id":7,"city_id":4,"table_id":2,"bet":1000.0})");
    MessageSender::requestUserProfile("lobby", 12);
    EXPECT_EQ(sent(3), R"({"message_id":3,"version_code":12,"where":"lobby"})");
    MessageSender::requestCheatCards(-1, CheatCardType::ClearAll, -1);
    EXPECT_EQ(sent(34), R"({"message_id":34,"card_id":-1,"type":3})");
    MessageSender::requestShowCard({});
    EXPECT_EQ(sent(122), R"({"message_id":122,"list_combination":[]})");
    MessageSender::requestGiveCard({{.cards = {8, 9}, .playerIndex = 2, .combinationIndex = 1}});
    EXPECT_EQ(sent(126), R"({"message_id":126,"give_card_data":[{"give_card_player_index":2,)"
                         R"("give_card_player_combination_index":1,"give_card_values":[8,9]}]})");
}

}  // namespace
}  // namespace quav
