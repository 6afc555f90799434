/*
 * Plays the donation tab of the rankings, where half of a player's money is given away at a time
 * told by the server. The fixture launches a game, opens the tab and leaves 2000 in hand and 1000
 * in the bank. Tests then change the server's date reply, confirm or cancel, and check both the
 * text and the balances.
 */
#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/crypto.h"
#include "engine/preferences.h"
#include "shell/network_constant.h"
#include "support/game_test.h"

namespace {

class DonationTest : public GameTest {
protected:
    DonationTest() {
        AbilityManager::Instance->enabled = false;
        Preferences::SetString(NetworkConstant::GetNicknameKey(), Base64Encode("구름"));
        player.Press("랭킹");
        player.Press("기부랭킹");
        moneymanager::total_money = Money("3000");
        moneymanager::DepositMoney(Money("1000"), 6, Clock::Now());
    }

    void SetServerTime(const std::string& time) {
        server.replies["protocolDateCheck"] = R"({"resultCode":1,"resultMessage":")" + time + "\"}";
    }

    void AskToDonate(std::string_view answer) {
        player.Press("재산기부");
        player.Until(answer);
    }

    // Members are built before the constructor's body runs, so the game is already playing when
    // the body presses buttons. The server comes second because it is taken from the player.
    Player& player = LaunchPlaying();
    LocalGameServer& server = player.StandIns().game_server;
};

TEST_F(DonationTest, HalfOfAllIsGivenOnceInTenMinutesOfServerTime) {
    SetServerTime("2026-05-01 12:00:00");
    AskToDonate("보유금 : 2000원\n은행입금액 : 1000원\n예상 기부액 : 1500원");
    player.Press("확인");
    player.Until("(약) 1500원을 기부하였습니다!");
    player.Expect("기부총액 : 1500원\n기부횟수 : 1\n기부점수 : 4");
    // Each store gives half: 1000 of 2000 and 500 of 1000.
    EXPECT_EQ(moneymanager::GetMoney(), Money("1000"));
    EXPECT_EQ(moneymanager::bank_money, Money("500"));
    EXPECT_EQ(moneymanager::bank_max_money, Money("3000"));

    // The phone's clock jumps ahead by months, which must not shorten the wait.
    player.SetClock(At("2027-01-01 00:00:00"));
    // One second after the gift 9:59 remain, shown as 9. At exactly ten minutes it is still
    // refused.
    const std::pair<std::string, std::string> cases[] = {{"2026-05-01 12:00:01", "다음 기부까지 9분 남았습니다."},
                                                         {"2026-05-01 12:10:00", "다음 기부까지 0분 남았습니다."},
                                                         {"2026-05-01 12:10:01", "획득하시겠습니까?"}};
    for (const auto& [time, answer] : cases) {
        player.Press("확인");
        SetServerTime(time);
        AskToDonate(answer);
    }

    // The question hides with its tab and is there again on return.
    player.Press("부자랭킹");
    player.Absent("획득하시겠습니까?");
    player.Press("기부랭킹");
    player.Press("취소");
    EXPECT_EQ(moneymanager::DonateCount, 1);
}

TEST_F(DonationTest, NothingIsGivenWithoutATime) {
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[this] { SetServerTime("soon"); }, "서버 응답이 불량합니다..\n : \"soon\"\n내 기부총액 : 0원"},
        {[this] { server.replies["protocolDateCheck"] = "null"; }, "서버 응답이 불량합니다..\n : \n내 기부총액"},
        {[this] { SetServerTime("9999-12-31 23:59:59"); }, "알수없는 문제가 발생하였습니다 : {"},
        {[this] { server.Fail("protocolDateCheck", "down"); }, "네트워크 상태를 확인해주세요.\n내 기부총액"},
    };
    for (const auto& [spoil, text] : cases) {
        // Drops the previous case's reply, so the question appears normally before the next one
        // spoils the answer.
        server.replies.clear();
        AskToDonate("획득하시겠습니까?");
        spoil();
        player.Press("확인");
        player.Until(text);
        player.Press("확인");
    }
    EXPECT_EQ(moneymanager::GetMoney(), Money("2000"));
    EXPECT_EQ(moneymanager::DonateCount, 0);
}

}  // namespace
