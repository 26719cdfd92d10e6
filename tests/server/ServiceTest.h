#pragma once

#include "channel/MessageSender.h"
#include "common/Calendar.h"
#include "common/SettingsCodec.h"
#include "server/profile/SvrUserProfile.h"
#include "support/game/GameTest.h"
#include "support/game/Shortcuts.h"
#include "support/game/TimeZone.h"

namespace quav::test {

/// A running server at noon, local time, and short ways to question it.
class ServiceTest : public GameTest {
protected:
    ServiceTest() { startServer(); }

    /// Sends the request and returns the last answer to arrive in that frame, or a null document.
    template <class Request, class... Args>
    JsonDocument ask(Request request, const Args&... arguments) {
        request(arguments...);
        step(0);
        std::vector<Answer> answers = takeAnswers();
        return answers.empty() ? JsonDocument() : std::move(answers.back().message);
    }

    static double number(const JsonValue& answer, const char* key) {
        const JsonValue& value = JsonHelper::getValue(answer, key);
        EXPECT_TRUE(value.IsNumber()) << key << " in " << json(answer);
        return JsonHelper::getDouble(answer, key);
    }

    static std::string json(const JsonValue& value) { return JsonHelper::convertValueToString(value); }
    static double now() { return GameUtils::now(); }
    void passDays(int days) { clock.advance(days * kSecondsPerDay); }

private:
    TimeZone _zone{"UTC0"};
};

}  // namespace quav::test
