/*
 * Sends real requests from a running game to a server on the same machine and checks the bytes
 * that arrive and how replies and failures are read. Await runs a task as a routine of the game
 * and AwaitEncrypted hands over a callback; both let frames pass until a result is there. The host
 * has to be in the settings before the launch. Replies that need no connection are given straight
 * to ServerReply::Receive or set in the player's own game server.
 */
#include <chrono>

#include "engine/clock.h"
#include "shell/network_constant.h"
#include "shell/network_handler.h"
#include "shell/server_request.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using Status = ServerReply::Status;

template <class T>
Routine Keep(Task<T> task, std::optional<T>* result) {
    *result = co_await task;
}

template <class T>
T Await(Player& player, Task<T> task) {
    std::optional<T> result;
    // The routine takes the task over and writes through a pointer to the local result, so this
    // function has to stay until the result is there.
    NetworkHandler::self->StartRoutine(Keep(std::move(task), &result));
    player.WaitUntil([&] { return result.has_value(); });
    return *result;
}

ServerReply AwaitEncrypted(Player& player, const RequestBody& body) {
    std::optional<ServerReply> result;
    // The callback holds a reference to the local result, which is why the wait below must not be
    // left out.
    NetworkHandler::self->PostEncrypted(body, [&](const ServerReply& reply) { result = reply; });
    player.WaitUntil([&] { return result.has_value(); });
    return *result;
}

class ServerLinkTest : public GameTest {
protected:
    Player& LaunchAgainst(const std::string& host) {
        options.settings.game_server.host = host;
        return Launch();
    }
};

TEST_F(ServerLinkTest, ThePlainEndpointGetsTheExactBytesAndEvenARefusalRefillsTheTicker) {
    const LoopbackServer server([](const auto&) {
        return LoopbackServer::Reply{R"({"resultCode":"0","resultMessage":"점검 중","tickerList":[
            {"tickerString":"하나"},{"tickerString":"둘"},{"tickerString":"셋"}]})"};
    });
    Player& player = LaunchAgainst(server.Host());
    player.Start();

    const RequestBody body = RequestBody("protocolGiftListU").WithUserID().With("idx", 5).With("memo", "한\"\\\n\t/");
    EXPECT_EQ(Await(player, PostPlain(body)).FailureText(), "점검 중");
    EXPECT_EQ(server.Requests().back().method, "POST");
    EXPECT_EQ(server.Requests().back().path, "/protocol.api");
    // Numbers are sent as text, so 5 becomes "5". Quote, backslash, newline and tab are escaped,
    // while the slash and the Korean letter go out as they are. The order is that of the calls,
    // and a space follows each comma.
    EXPECT_EQ(server.Requests().back().body,
              R"({"requestProtocol":"protocolGiftListU", "userID":"1000000001", "idx":"5", "memo":"한\"\\\n\t/"})");

    EXPECT_EQ(NextTickerLine(), "하나");
    EXPECT_EQ(NextTickerLine(), "둘");
    ServerReply::Receive(R"({"tickerList":[{"tickerString":"가"},{"tickerString":"나"}]})");
    // An empty list must not wipe out the two lines before it. Reading then goes on with the
    // second of them instead of starting over, and the first comes later on the screen.
    ServerReply::Receive(R"({"tickerList":[]})");
    EXPECT_EQ(NextTickerLine(), "나");
    player.Until("가");
}

TEST_F(ServerLinkTest, TheEncryptedEndpointSpeaksBase64OfAes) {
    // Both texts were made with `openssl enc -aes-128-ecb -base64` under the default key.
    const LoopbackServer server([replies = 0](const auto&) mutable {
        // Only the first request gets a text that can be decrypted; the second has to end as
        // Unreadable instead of yielding some value.
        return LoopbackServer::Reply{replies++ == 0 ? "wqID31C6F2SuZgs0APv0GfSoMKsvx/nQPxZed0jagUY="
                                                    : "bm90IGEgY2lwaGVy"};
    });
    Player& player = LaunchAgainst(server.Host());
    const RequestBody body = RequestBody("protocolScoreRankR").WithUserID();

    EXPECT_EQ(AwaitEncrypted(player, body)["rank"].Int(), 3);
    EXPECT_EQ(server.Requests().back().path, "/protocolAES.api");
    EXPECT_EQ(server.Requests().back().body,
              "N7ECqGi1TCilOnokFEDSfMNe8jmKswW9eXnZXUp26RaOPHfbPYGkpGrrnlIJDOgB++HpQ3x4EdXPW351RMzpcw==");
    EXPECT_EQ(AwaitEncrypted(player, body).status, Status::Unreadable);
    // Neither the good reply nor the bad one may leave a callback behind that a later reply could
    // set off.
    EXPECT_TRUE(NetworkHandler::self->ResultDelegate.empty() && NetworkHandler::self->ErrorDelegate.empty());
}

TEST_F(ServerLinkTest, ARefusedConnectionIsUnreachableOnBothEndpoints) {
    Player& player = LaunchAgainst(LoopbackServer::DeadHost());
    EXPECT_EQ(Await(player, RequestServerTime(Asker::Anonymous)).FailureText(), "네트워크 상태를 확인해주세요.");
    EXPECT_EQ(AwaitEncrypted(player, RequestBody("protocolScoreRankR")).status, Status::Unreachable);
}

TEST_F(ServerLinkTest, FramesRunOnWhileASilentServerIsGivenUp) {
    const LoopbackServer server([](const auto&) { return LoopbackServer::Reply{.silent = true}; });
    Player& player = LaunchAgainst(server.Host());
    // The server never answers, so this returns only because the game gives up waiting by itself.
    EXPECT_EQ(Await(player, RequestServerTime(Asker::Anonymous)).status, Status::Unreachable);
    // An anonymous request carries no user ID.
    EXPECT_EQ(server.Requests().at(0).body, R"({"requestProtocol":"protocolDateCheck"})");
    // The start of the game has gone on to the terms of use in the meantime, so the wait did not
    // hold up the frames.
    player.Expect("이용약관");
}

TEST_F(ServerLinkTest, WhileARealServerIsAwaitedTheFramesKeepToRealTime) {
    // Being static, it can be used in the lambda below without a capture.
    static constexpr std::chrono::milliseconds kAnswerTime{1500};
    const LoopbackServer server([](const auto&) {
        return LoopbackServer::Reply{.body = R"({"resultCode":1,"resultMessage":"2026-03-02 10:00:00"})",
                                     .delay = kAnswerTime};
    });
    Player& player = LaunchAgainst(server.Host());
    const double asked_at = Time::RealNow();
    const auto really_asked_at = std::chrono::steady_clock::now();
    EXPECT_TRUE(Await(player, RequestServerTime(Asker::Anonymous)).Succeeded());
    const std::chrono::duration<double> really_waited = std::chrono::steady_clock::now() - really_asked_at;
    EXPECT_GE(really_waited, kAnswerTime);
    // The reply is taken up a few frames after it has come.
    constexpr double kTakingUp = 0.1;
    // Frames that ran faster than real time would put the game's clock far ahead during the 1.5
    // seconds. With the margin it may show about 1.6.
    EXPECT_LE(Time::RealNow() - asked_at, really_waited.count() + kTakingUp);
}

TEST(ServerReply, AMessageWithoutACodeIsARefusalAndIsCutToWhatCanBeShown) {
    EXPECT_EQ(ServerReply::Receive(R"({"resultMessage":"점검 중"})").FailureText(), "점검 중");
    const std::string flood(1'000'000, 'x');
    // Of a million letters 500 are kept.
    EXPECT_EQ(ServerReply::Receive(R"({"resultCode":0,"resultMessage":")" + flood + "\"}").FailureText().size(), 500);
}

TEST_F(ServerLinkTest, NoBadReplyPassesForTheTime) {
    Player& player = Launch();
    // First a good reply, to show that the failures below come from the replies and not from the
    // request.
    EXPECT_LT(Clock::Now().SecondsSince(Await(player, RequestServerTime(Asker::WithUserID)).now), 1);

    for (const std::string& bad :
         {std::string(), std::string("null"), std::string("<html>"), std::string("[1]"), std::string(100'000, '['),
          std::string(R"({"resultCode":{},"resultMessage":[],"tickerList":7})"), std::string(R"({"resultCode":0})"),
          std::string(R"({"resultMessage":"2019-11-20 10:00:00"})"),
          std::string(R"({"resultCode":1,"resultMessage":"어제"})")}) {
        player.StandIns().game_server.replies["protocolDateCheck"] = bad;
        const ServerTime time = Await(player, RequestServerTime(Asker::Anonymous));
        EXPECT_FALSE(time.Succeeded()) << bad.substr(0, 80);
        // The player gets a general text, even where the reply had a message: a time without a
        // code doesn't count, nor does a code of success with a word that is no date.
        EXPECT_EQ(time.FailureText(), "다시한번 시도해주세요.") << bad.substr(0, 80);
    }
}

}  // namespace
