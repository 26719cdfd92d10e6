/*
 * Fetches from a server on the local machine to check redirects, failures, time limits and
 * shutdown of the HTTP client. Transfers go on in the background, but completions are delivered on
 * the engine's thread while it steps, so a test has to keep stepping until its answer arrives.
 */
#include <thread>

#include <gtest/gtest.h>

#include "engine/net/CurlHttp.h"
#include "engine/storage/Files.h"
#include "support/engine/HeadlessEngine.h"
#include "support/engine/LoopbackServer.h"
#include "support/engine/RealTime.h"

namespace engine::testing {
namespace {

using namespace std::chrono_literals;

class CurlHttpTest : public ::testing::Test {
protected:
    HttpResponse fetch(Http& client, const std::string& url) {
        // Shared with the completion, which may outlive this call if the wait below gives up
        // first.
        const auto answer = std::make_shared<std::optional<HttpResponse>>();
        client.get(url, [answer, engineThread = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            *answer = response;
        });
        EXPECT_TRUE(stepUntil(engine, [&] { return answer->has_value(); })) << url;
        return answer->value_or(HttpResponse());
    }

    // Members are destroyed in reverse order: the engine, which holds a pointer to the client,
    // goes first, and the server last.
    LoopbackServer server;
    CurlHttp client;
    HeadlessEngine engine{{.http = &client}};
};

TEST_F(CurlHttpTest, FetchesThroughRedirectsWhileAnotherRequestHangs) {
    // The zero byte needs the explicit length, and shows that the body is not handled as a C
    // string.
    const std::string body = std::string("\0\xff", 2) + std::string(300'000, 'x');
    server.stall("/hangs");
    server.serve("/picture", body);
    server.redirect("/moved", server.url("/picture"));

    // The hanging request must neither hold up the other one nor be completed when the test ends.
    client.get(server.url("/hangs"), [](const HttpResponse&) { ADD_FAILURE(); });
    const HttpResponse response = fetch(client, server.url("/moved"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.body, body);
}

// Whatever goes wrong, the body stays empty, even when the server sent one with its error. Local
// files are refused both directly and as the target of a redirect, though the file exists and is
// readable. The endless body and the endless redirect must each come to an end as failures.
TEST_F(CurlHttpTest, FailsWithoutABody) {
    const std::string secret = files().writablePath() + "/secret";
    ASSERT_TRUE(writeFile(secret, "secret"));
    server.serve("/error", "an error page", 500);
    server.serve("/nowhere", "a redirect without a target", 302);
    server.redirect("/loop", server.url("/loop"));
    server.redirect("/to-file", "file://" + secret);
    server.flood("/endless");

    for (const std::string& url :
         {server.url("/missing"), server.url("/error"), server.url("/nowhere"), server.url("/loop"),
          server.url("/to-file"), server.url("/endless"), "file://" + secret,
          std::string("http://127.0.0.1:1/"), std::string("http://"), std::string()}) {
        const HttpResponse response = fetch(client, url);
        EXPECT_FALSE(response.succeeded) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(CurlHttpTest, GivesUpAtTheTimeLimit) {
    CurlHttp impatient({.time = 100ms});
    server.stall("/hangs");
    EXPECT_FALSE(fetch(impatient, server.url("/hangs")).succeeded);
}

TEST_F(CurlHttpTest, QuittingDoesNotWaitForATransfer) {
    server.stall("/hangs");
    std::optional<CurlHttp> quitting(std::in_place);
    quitting->get(server.url("/hangs"), [](const HttpResponse&) { ADD_FAILURE(); });
    // Wait until the server has the request, so that the client is destroyed in the middle of a
    // transfer.
    ASSERT_TRUE(stepUntil(engine, [&] { return server.requestCount("/hangs") == 1; }));

    const auto start = std::chrono::steady_clock::now();
    quitting.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, 5s);
    // Gives a completion that was wrongly left in the queue the chance to run and fail the test.
    engine.step();
}

TEST_F(CurlHttpTest, AnEngineThatStopsReleasesItsCompletions) {
    server.stall("/hangs");
    const auto captured = std::make_shared<int>();
    client.get(server.url("/hangs"), [captured](const HttpResponse&) {});
    engine.restart();
    // Only the test's own pointer is left, so the completion was destroyed along with what it
    // captured.
    EXPECT_EQ(captured.use_count(), 1);
}

}  // namespace
}  // namespace engine::testing
