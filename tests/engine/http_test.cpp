/*
 * Checks an HTTP client against a loopback server that picks its answer by path: an echo, an
 * error, a redirect, too many bytes, silence or a trickle. Tests hand a request to Ask, which runs
 * stage frames until the callback delivers the response. Since a test chooses how much stage time
 * a frame takes, long timeouts pass in little real time.
 */
#include <thread>

#include "engine/clock.h"
#include "engine/curl_client.h"
#include "stage_fixture.h"
#include "support/loopback_server.h"

namespace {

class HttpTest : public StageTest {
protected:
    // The reply must come in a later frame, not inside Send. Each turn sleeps 1 ms to give the
    // network real time, while the stage's clock moves on by seconds_a_frame.
    HttpResponse Ask(HttpRequest request, double seconds_a_frame = 0.001) {
        constexpr double kLongestTest = 600;
        std::optional<HttpResponse> reply;
        client.Send(std::move(request), [&](HttpResponse response) { reply = std::move(response); });
        EXPECT_FALSE(reply);
        while (!reply && Time::RealNow() < kLongestTest) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            stage.Frame(seconds_a_frame);
        }
        if (!reply) ADD_FAILURE() << "no answer in " << kLongestTest << " s";
        return reply.value_or(HttpResponse{});
    }

    std::string Url(const std::string& path) const { return "http://" + server.Host() + path; }

    LoopbackServer server{[](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        if (request.path == "/silent") return {.silent = true};
        if (request.path == "/trickle") return {.body = "x", .trickle = std::chrono::milliseconds(20)};
        if (request.path == "/huge") return {std::string(CurlClient::kLargestReply + 1, 'x')};
        if (request.path == "/broken") return {"sorry", 500};
        if (request.path == "/to-file") return {.status = 302, .location = "file:///etc/passwd"};
        return {request.method + " " + request.body};
    }};
    CurlClient& client = Stage::AddPersistent<CurlClient>();
};

TEST_F(HttpTest, SendsBytesAndFormsUnchanged) {
    // The length is given because a zero byte would end the text early: 1 + 1 + 3 bytes of UTF-8.
    const std::string bytes("a\0구", 5);
    EXPECT_EQ(Ask(HttpRequest::Post(Url("/"), bytes)).body, "POST " + bytes);
    EXPECT_EQ(Ask(HttpRequest::PostForm(Url("/"), {{"a", "1&2"}, {"b", "구"}})).body, "POST a=1%262&b=%EA%B5%AC");
    EXPECT_EQ(Ask(HttpRequest::Get(Url("/"))).body, "GET ");
}

TEST_F(HttpTest, ReportsEveryKindOfFailure) {
    for (const std::string& url : {Url("/huge"), Url("/broken"), Url("/to-file"), std::string("file:///etc/passwd"),
                                   "http://" + LoopbackServer::DeadHost(), std::string()}) {
        const HttpResponse response = Ask(HttpRequest::Get(url));
        EXPECT_TRUE(response.Failed()) << url;
        // Five is the length of "sorry", so neither the huge body nor a file's content may come
        // through.
        EXPECT_LE(response.body.size(), 5) << url;
    }
}

TEST_F(HttpTest, GivesUpOnASilentServerAfterThirtySecondsWhileFramesRun) {
    EXPECT_TRUE(Ask(HttpRequest::Get(Url("/silent")), 0.25).Failed());
    // That is 120 frames of 0.25 s, a step that binary fractions add up exactly.
    EXPECT_EQ(Time::RealNow(), 30);
}

TEST_F(HttpTest, GivesUpOnAServerThatTricklesAfterSixtySeconds) {
    // A byte every 20 ms comes every few frames, far within the patience for silence.
    const HttpResponse response = Ask(HttpRequest::Get(Url("/trickle")), 0.25);
    EXPECT_TRUE(response.Failed());
    EXPECT_EQ(response.body, "");
    EXPECT_EQ(Time::RealNow(), 60);
}

}  // namespace
