/*
 * Checks who hears a notification when observers come and go during a posting, and which kind of
 * payload reaches which kind of callback. Observers add their letter to `heard`, so its text gives
 * the order of the calls. The last test covers Value, the payload that observe() listens for.
 */
#include "common/NotificationManager.h"
#include "support/game/GameTest.h"

namespace quav {
namespace {

class NotificationBus : public test::GameTest {
protected:
    static constexpr NotificationID kId = NotificationID::LanguageChanged;

    void observe(
        const char& target, const std::function<void()>& then = [] {}) {
        // The address of `target` identifies the observer, so it has to be one of the fixture's
        // fields. One target may register more than once and is then called once for each
        // registration.
        bus.registerNotificationWithData(&target, kId,
                                         [this, &target, then](void*, NotificationID, const Value&) {
                                             then();
                                             heard += target;
                                         });
    }

    std::string post() {
        heard.clear();
        bus.postNotification(kId, Value());
        return heard;
    }

    NotificationManager& bus = *NotificationManager::getInstance();
    const char a = 'a', b = 'b', c = 'c', d = 'd';
    std::string heard;
};

TEST_F(NotificationBus, APostingSkipsThoseRemovedAndThoseAddedMeanwhile) {
    observe(a, [this] {
        bus.unregisterNotification(&a);
        bus.unregisterNotification(&c, kId);
        // b is not registered for this id, so both of its registrations for kId must survive.
        bus.unregisterNotification(&b, NotificationID::MoneyChanged);
        observe(d);
    });
    observe(b);
    observe(c);
    observe(b);
    // c is removed before its turn and skipped; d is added during the posting and is first called
    // by the next one.
    EXPECT_EQ(post(), "abb");
    EXPECT_EQ(post(), "bbd");
}

TEST_F(NotificationBus, APayloadReachesOnlyCallbacksOfItsKind) {
    observe(a);
    bus.registerNotification(&b, kId, [this](void*, NotificationID, engine::Ref*) { heard += b; });
    bus.registerNotificationWithJsonData(&c, kId,
                                         [this](void*, NotificationID, const JsonDocument&) { heard += c; });
    bus.postNotification(kId);
    bus.postNotification(kId, JsonDocument());
    bus.postNotification(NotificationID::ShopTableClosed);
    // The posting without a payload reaches b and c, the one with a JSON document c alone, and
    // neither reaches a, which waits for a Value.
    EXPECT_EQ(heard, "bcc");
    EXPECT_EQ(post(), "a");
}

TEST(Value, MissingEntriesReadAsNothing) {
    const Value parameters = ValueMapIntKey{{0, 4}, {2, 1e12}, {3, ValueMap{{"name", "lobby"}}}};
    EXPECT_EQ(parameters[0].asInt(), 4);
    EXPECT_EQ(parameters[2].asDouble(), 1e12);
    EXPECT_EQ(parameters[3]["name"].asString(), "lobby");
    EXPECT_FALSE(parameters[6].asBool());
    // A text key finds nothing in a map with int keys, and indexing that nothing again gives
    // nothing too.
    EXPECT_TRUE(parameters["name"][1].isNull());
}

}  // namespace
}  // namespace quav
