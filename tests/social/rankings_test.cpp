// The server's rankings and the ranking war, against a real HTTP server.

#include <map>
#include <mutex>

#include "engine/clock.h"
#include "engine/crypto.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "shell/play_info_manager.h"
#include "shell/server_request.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace {

using State = NuvraUI::State;

// Rows for every kind of list. Numbers come both bare and as text, one nickname holds quotes, the
// second row is the player's own, the third has extreme numbers and no name, and the last is no
// object at all.
const std::string kRows = R"([
    {"userID":"7", "nickname":"\"구름왕\"", "item1":449, "item2":"549", "score":"1280", "vipLevel":3,
     "donateCount":12, "donateScore":96, "rank":1, "grade1":41, "grade2":2, "grade3":3, "grade10":50},
    {"userID":"1000000001", "nickname":"나", "item1":3, "item2":4, "score":37},
    {"item1":-1, "item2":2147483647}, 5])";

/// Draws one of the war's screens, to which no tab leads.
struct Easel : Component {
    void OnGui() override {
        if (draw) draw();
    }
    std::function<void()> draw;
};

class RankingsTest : public GameTest {
protected:
    /// Sends a request, which the server answers with a success that has these members. Returns it decrypted.
    std::string Exchange(void (NuvraUI::*send)(), const std::string& members) {
        // The members are put behind the result code as they are, so they must be valid JSON
        // without a comma in front.
        return ExchangeRaw(send, {Encrypt(R"({"resultCode":1,)" + members + '}')});
    }

    // Sends the reply as given, which lets a caller pass a bad status or unencrypted text. Returns
    // the decrypted request, or "refused" if the screen started none.
    std::string ExchangeRaw(void (NuvraUI::*send)(), LoopbackServer::Reply reply) {
        {
            // The server's handler reads the reply under the same lock. The block ends before the
            // request is sent, so the handler is not kept waiting.
            const std::lock_guard lock(mutex_);
            reply_ = std::move(reply);
        }
        std::invoke(send, social);
        // A started request raises this flag at once. Without the check, a refused one would lead
        // to the last request of an earlier exchange.
        if (!social.isRankLoading) return "refused";
        player.WaitUntil([this] { return !social.isRankLoading; }, "the reply");
        const LoopbackServer::Request request = server_.Requests().back();
        EXPECT_EQ(request.path, "/protocolAES.api");
        // A body that can't be decoded or decrypted makes value() throw, which fails the test.
        return Aes128EcbDecrypt(Base64Decode(request.body).value(), options.settings.game_server.aes_key).value();
    }

    std::string Encrypt(const std::string& text) const {
        return Base64Encode(Aes128EcbEncrypt(text, options.settings.game_server.aes_key));
    }

    void Draw(std::function<void()> screen) {
        easel_.draw = std::move(screen);
        player.Frame();
    }

private:
    Player& LaunchAgainstServer() {
        // The address must be in the settings before the launch, so the game talks to this server
        // from the beginning.
        options.settings.game_server.host = server_.Host();
        return LaunchPlaying();
    }

    // The order of the members matters: the handler uses the lock and the reply, and the launch
    // below needs the server's address. They are destroyed in reverse, so the server goes before
    // what its handler reads.
    std::mutex mutex_;
    LoopbackServer::Reply reply_;
    LoopbackServer server_{[this](const LoopbackServer::Request& request) {
        const std::lock_guard lock(mutex_);
        return request.path == "/protocolAES.api" ? reply_ : LoopbackServer::Reply{.status = 404};
    }};

protected:
    Player& player = LaunchAgainstServer();
    NuvraUI& social = *NuvraUI::Instance;

private:
    // Comes after the player, so the game is running when the component is added to the stage.
    Easel& easel_ = Stage::AddPersistent<Easel>();
};

TEST_F(RankingsTest, TheTabsStopTheGameAndSendNothing) {
    player.Press("랭킹");
    player.Press("쩐의전쟁 2");
    player.Press("부자랭킹");
    player.Press("갱신");
    player.Tap({320, 585});
    player.Type("구름");
    player.Press("설정");
    // Clears the popup, so the check below tells whether the second refresh raised a new one.
    ingameUI::Instance->SetPopup("");
    player.Press("갱신");
    EXPECT_FALSE(ingameUI::Instance->isOnPopup());
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(social.isRankLoading);
}

TEST_F(RankingsTest, TheMoneyRankingIsFetchedOnceAMinute) {
    social.mState = State::RankMoney;
    // The floor is sent as the score, which the expected text shows as "37". The request is
    // compared as a whole, with the order of its members.
    Builder::Floor = 37;
    EXPECT_EQ(ExchangeRaw(&NuvraUI::RefreshMoneyRank, {.status = 500}),
              R"({"requestProtocol":"protocolScoreRankR", "userID":"1000000001", "nickname":"미지정", )"
              R"("pictureURL":"TEST_URL", "score":"37", "item1":"0", "item2":"0"})");
    player.Until("정보를 가져오는데 실패하였습니다.");

    // A server error before this started no pause, so this request goes out at once. A reply that
    // reports a failure does start the minute.
    ExchangeRaw(&NuvraUI::RefreshMoneyRank, {Encrypt(R"({"resultCode":0,"resultMessage":"점검중"})")});
    player.Until("Result : 0 / 점검중");
    player.Wait(52.5);
    // Of 60 seconds 52.5 have passed; the remaining 7.5 are shown as 07, and a further request is
    // refused.
    player.Expect("갱신 가능까지 : 07");
    EXPECT_EQ(Exchange(&NuvraUI::RefreshMoneyRank, R"("scoreRankList":[])"), "refused");

    // Together 60.5 seconds, just past the minute, so the next request is sent.
    player.Wait(8);
    Exchange(&NuvraUI::RefreshMoneyRank, R"("scoreRankList":)" + kRows);
    player.Until("1등   구름왕");
    // Even the bare 5 at the end of the rows takes a place, the fourth.
    player.Expect("4등");
    player.Absent("12800층");
}

TEST_F(RankingsTest, TheOtherListsShowFloorsAndDonations) {
    // Hands ready replies to the handlers, so neither the server nor the pause between requests
    // plays a part.
    social.onRequestRankSucess(ServerReply::Receive(R"({"resultCode":1,"scoreRankList":)" + kRows + '}'));
    social.onRequestDonateRankSucess(ServerReply::Receive(R"({"resultCode":1,"donateRankList":)" + kRows + '}'));
    player.Press("랭킹");
    player.Press("부자랭킹");
    // The score of 1280 is shown as floors, ten to a point.
    player.Expect("12800층");
    player.Press("기부랭킹");
    player.Expect("횟수 : 12 / 점수 : 96");
    player.Expect("갱신까지 : 59");
}

TEST_F(RankingsTest, AListThatNeverCameSaysSoOnItsOwnTabAndStartsNoCountdown) {
    const std::tuple<void (NuvraUI::*)(), const char*, const char*> cases[] = {
        {&NuvraUI::onRequestRankFail, "부자랭킹", "갱신 가능까지 : 갱신 가능"},
        {&NuvraUI::onRequestDonateRankFail, "기부랭킹", "갱신하기"}};
    player.Press("랭킹");
    for (const auto& [fail, tab, ready] : cases) {
        player.Press(tab);
        // In the second round this shows that the failure of the first tab is not repeated on the
        // other one.
        player.Absent("실패하였습니다.");
        // No request was sent, so the flag is raised by hand to see the handler lower it.
        social.isRankLoading = true;
        std::invoke(fail, social);
        EXPECT_FALSE(social.isRankLoading);
        player.Until("정보를 가져오는데 실패하였습니다.");
        player.Expect(ready);
    }
}

TEST_F(RankingsTest, TheWarsScoresAndResultsAreDrawnFromItsReplies) {
    EXPECT_EQ(Exchange(&NuvraUI::RequestWarRankHistory,
                       R"("moneyWarRankHistoryList":[{"moneyWarCount":"23회"},{"moneyWarCount":"24회"}])"),
              R"({"requestProtocol":"protocolMoneyWarRankHistoryR", "userID":"1000000001"})");
    EXPECT_EQ(social.GetRankWarTimerLabel(), "쩐의전쟁 1회차 남은 시간 : 정보없음");

    EXPECT_EQ(Exchange(&NuvraUI::RequestWarRankGetScore,
                       R"("myWarRank":2, "moneyWarRankSumScore":"40", "moneyWarRankListPre":[], )"
                       R"("currentTimeAtServer":54000, "moneyWarRankList":)" +
                           kRows),
              R"({"requestProtocol":"protocolMoneyWarRankR", "userID":"1000000001"})");
    // The server's time of 54000 seconds is 15:00 UTC, midnight in Korea, and selects the first
    // item of the day.
    EXPECT_EQ(NuvraUI::GetRankWarScoreName(), "증축");
    Draw([this] { social.GUI_DrawWarRankScore(); });
    for (const char* text : {"1회차 점수", "내 등수 : 2", "참여인원 : 40", "VIP3", "1280점", "갱신까지 : 90"}) {
        player.Expect(text);
    }
    // Switches the same drawing to the previous period. Its title comes from the last entry of the
    // history, and its list came empty with the reply above.
    social.mWarState = NuvraUI::RankWarState::Before;
    player.Frame();
    for (const char* text : {"24회 결과", "내 등수 : 순위권 밖", "등록된 점수가 없습니다."}) player.Expect(text);

    Exchange(&NuvraUI::RequestWarRankGetResult, R"("myWarRankScore":77, "moneyWarRankResultList":)" + kRows);
    Draw([this] { social.GUI_DrawWarRankResult(); });
    for (const char* text : {"명예의 전당", "내 점수 : 77", "구름왕", "41"}) player.Expect(text);
}

TEST_F(RankingsTest, AWarRequestThatGoesWrongSaysSoAndMayBeRepeated) {
    // Three kinds of failure: a bad status, a body that can't be decrypted, and a proper reply
    // with result 0, which alone brings a text of its own.
    const std::pair<LoopbackServer::Reply, std::string> cases[] = {
        {{.status = 500}, "정보를 가져오는데 실패하였습니다."},
        {{"not encrypted"}, "정보를 가져오는데 실패하였습니다."},
        {{Encrypt(R"({"resultCode":0,"resultMessage":"점검중"})")}, "점검중"},
    };
    for (const auto& [reply, popup] : cases) {
        ExchangeRaw(&NuvraUI::RequestWarRankGetScore, reply);
        EXPECT_EQ(ingameUI::Instance->Popup_Message, popup);
    }

    // Time 0 is nine in the morning in Korea. Nine leaves 3 when divided by six, which is the
    // fourth item, checked below.
    EXPECT_EQ(ExchangeRaw(&NuvraUI::RequestWarRankAvailable, {Encrypt(R"({"currentTimeAtServer":0})")}),
              R"({"requestProtocol":"protocolIsAvailableMoneyWarRankR", "moneyWarCount":""})");
    EXPECT_FALSE(ingameUI::Instance->isOnPopup());
    EXPECT_EQ(NuvraUI::GetRankWarScoreName(), "건물쌓기게임");
}

TEST_F(RankingsTest, TheTeamsSwitchBetweenPeriodsAndHideTheirScores) {
    social.onRequestWarRankTeamSucess(ServerReply::Receive(R"({"resultCode":1,"rankTotal":{"day":"today"}})"));
    // The totals arrive here as a text that itself holds JSON, while the reply above has them as
    // an object. Both forms must be read.
    EXPECT_EQ(Exchange(&NuvraUI::RequestBeforeWarRankTeam, R"("scoreOpen":1, "rankTotal":"{\"day\":\"before\"}")"),
              R"({"requestProtocol":"protocolPreWarRankR", "userID":"1000000001"})");
    EXPECT_EQ(social.RankWarInfoList["day"].Text(), "before");

    social.RankWarSubList =
        JsonValue::Parse(R"([{"team1":{"nickname":"구름왕","score":3725,"item1":5,"item2":70}}])").Items();
    social.RankWarSubListUnit = "개";
    Draw([this] {
        // The row has no second team, so drawing that side also covers missing data.
        for (const bool is_team1 : {true, false}) social.GUI_RankWarSubList(0, 294, is_team1);
    });
    // Only the first digit of 3725 is shown, the others become stars. As seconds it would be
    // 1:02:05, and only the leading zero remains visible.
    player.Expect("구름왕\n3***개");
    social.RankWarSubListUnit = "초";
    player.Until("구름왕\n0X:XX:XX");

    for (const char* day : {"today", "before"}) {
        // Both periods are already loaded, so each call just switches to the other one and sends
        // nothing. The loop starts at the earlier period, hence today comes first.
        social.RequestBeforeWarRankTeam();
        EXPECT_FALSE(social.isRankLoading);
        EXPECT_EQ(social.RankWarInfoList["day"].Text(), day);
    }
    social.RefreshWarRankTeam();
    EXPECT_FALSE(social.isRankWarShowBefore());
}

TEST_F(RankingsTest, APostedScoreInANewPeriodRefillsTheAllowances) {
    const ServerReply reply = ServerReply::Receive(R"({"resultCode":1,"moneyWarCount":"7회"})");
    NuvraUI::SetRankWarScoreState(54000);
    // The same reply is handled twice. The first time its period is new: 50 games are refilled and
    // the score falls to 0. The second time the 3 games stay, and 25 floors count 250.
    for (const bool is_new : {true, false}) {
        PlayInfoManager::Minigame5_TodayLeftCount = 3;
        RankWarInfoManager::Today_BuildCount2 = 25;
        social.onRequestWarRankPostScoreSuccess(reply);
        EXPECT_EQ(PlayInfoManager::Minigame5_TodayLeftCount, is_new ? 50u : 3u);
        player.Until(is_new ? "현재항목 : 증축\n현재점수 : 0\n" : "현재점수 : 250\n");
    }
}

TEST_F(RankingsTest, AScoreThatWasNotPostedSaysWhyAndStartsNoPause) {
    // Raised by hand, since no request is under way and the handler should be seen to lower it.
    social.isRankLoading = true;
    social.onRequestWarRankPostScoreFail();
    EXPECT_FALSE(social.isRankLoading);
    player.Until("점수 등록에 실패하였습니다.");

    // A reply can arrive and still refuse the score. Then the timer must stay at its lowest value,
    // so the player can post again at once.
    social.onRequestWarRankPostScoreSuccess(ServerReply::Receive(R"({"resultCode":0,"resultMessage":"점검중"})"));
    player.Until("점검중");
    EXPECT_EQ(Builder::Instance->RankWarPostScoreTimer, DateTime::Min());
    EXPECT_EQ(social.mWarState, NuvraUI::RankWarState::Base);
}

TEST_F(RankingsTest, TheScoringItemFollowsTheHourInKorea) {
    RankWarInfoManager::Today_BuildCount2 = 25;
    RankWarInfoManager::Today_Minigame1 = Money("100");
    RankWarInfoManager::Today_Minigame2 = Money("1000");
    RankWarInfoManager::Today_Minigame3 = 7;
    RankWarInfoManager::Today_Minigame6 = 9;
    // Before any time is set there is no item to score.
    EXPECT_EQ(NuvraUI::GetRankWarScoreName(), "항목없음");

    // Floors, stacked buildings and number games count ten points each: 25 gives 250, 7 gives 70,
    // 9 gives 90. The two money games count the digits of the amount, 3 for 100 and 4 for 1000.
    const std::pair<std::string_view, long long> items[] = {{"증축", 250},        {"업다운", 3}, {"머니스톱", 4},
                                                            {"건물쌓기게임", 70}, {"초끄기", 1}, {"숫자야구", 90}};
    constexpr double kKoreanMidnight = 54'000;
    for (int hour = 0; hour < 24; ++hour) {
        NuvraUI::SetRankWarScoreState(kKoreanMidnight + 3600 * hour);
        // The six items repeat through the day: 13:00 leaves 1 when divided by six, so it uses the
        // second item, as 1:00 does.
        EXPECT_EQ(std::pair(NuvraUI::GetRankWarScoreName(), NuvraUI::GetRankWarScore()), items[hour % 6]);
    }
}

TEST_F(RankingsTest, TheWarLabelDropsTheHours) {
    // 3907 seconds are one hour, five minutes and seven seconds, but the label shows only 05:07.
    NuvraUI::RankWarTimer = Clock::Now().AddSeconds(3907);
    EXPECT_EQ(social.GetRankWarTimerLabel(), "쩐의전쟁 현재회차 남은 시간 : 05:07");
    NuvraUI::RankWarTimer = Clock::Now().AddSeconds(-1);
    EXPECT_THAT(social.GetRankWarTimerLabel(), testing::EndsWith("종료"));
}

}  // namespace
