/*
 * Opens popups directly on the screen object and answers them by caption or by place. The popup's
 * text decides which buttons it has and what they do, so the tests open it with the game's own
 * text constants. The gem dialog is separate and carries a callback, and the nickname popup has
 * limits of its own on length and on how often a name may change.
 */
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/moneyapear.h"
#include "shell/network_constant.h"
#include "support/game_test.h"

namespace {

class Popups : public GameTest {
protected:
    Player& player = LaunchPlaying();
    ingameUI& ui = *ingameUI::Instance;

    void Open(std::string_view text) {
        ui.SetPopup(text);
        player.Frame();
    }
};

TEST_F(Popups, TheTextDecidesTheButtons) {
    Open(ingameUI::Popup_str_Wait);
    // While waiting there is nothing to press, Back does not close the popup, and the shop button
    // beneath it must not open its page.
    player.Absent("예");
    player.Back();
    player.Press("마법약");
    EXPECT_TRUE(ui.isOnPopup());
    EXPECT_EQ(ui.mState, ingameUI::MenuState::None);

    Open("안녕");
    player.Absent("아니요");
    player.Tap({320, 676});
    EXPECT_FALSE(ui.isOnPopup());

    Open(ingameUI::Popup_str_VIP_RulletWarning);
    player.Expect("아니요");
    player.Tap({180, 676});
    EXPECT_FALSE(ui.isOnPopup());
    EXPECT_FALSE(ui.isrullet_on);
}

TEST_F(Popups, TheGemDialogRunsItsFirstCallbackOnceAndOnlyOnYes) {
    int runs = 0;
    const auto ask = [&] {
        // The callback closes all menus, including the dialog it is called from, which the dialog
        // has to survive. The second request comes while the first is open and must be dropped:
        // the text still says 30, and `runs` would show an extra 100.
        ui.SetJamUsePopup([&] { ui.SetMenuOff(), ++runs; }, "30", "", true);
        ui.SetJamUsePopup([&] { runs += 100; }, "99", "", true);
        player.Frame();
        player.Expect("잼 30개가 사용됩니다.");
    };

    ask();
    ui.SetMenuOff();
    EXPECT_FALSE(ui.isOnJamusePopup());

    ask();
    // Answering No must also take back a booster that was already granted.
    moneyapear::Instance->FeverAdBooster = 300;
    player.Press("아니요");
    EXPECT_EQ(moneyapear::Instance->FeverAdBooster, 1);
    EXPECT_EQ(runs, 0);

    ask();
    player.Press("예");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(ui.isOnJamusePopup());
}

TEST_F(Popups, ANicknameHasOneToTenCodeUnits) {
    const auto submit = [&](const std::string& nickname) {
        player.Tap({320, 575});
        player.Type(nickname);
        player.Tap({233, 676});
    };
    Open(ingameUI::Popup_str_SetNickname);
    // Length is counted in UTF-16 units. Nine syllables and an emoji make 9 + 2 = 11, as many as
    // eleven syllables. The word for "not set" is refused like an empty name.
    for (const auto& [nickname, complaint] : {std::pair{"가나다라마바사아자차카", "10자 이하로"},
                                              {"가나다라마바사아자😀", "10자 이하로"},
                                              {"", "입력해주세요"},
                                              {"미지정", "입력해주세요"}}) {
        submit(nickname);
        player.Expect(complaint);
        player.Press("확인");
        EXPECT_TRUE(NetworkConstant::IsNoneNickname());
    }
    // Exactly ten units pass. The popup has stayed open through all the complaints, so it is not
    // opened again.
    submit("가나다라마바사아자차");
    player.Expect("닉네임이 설정되었습니다.");
    EXPECT_EQ(NetworkConstant::GetUserNickname(), "가나다라마바사아자차");
}

TEST_F(Popups, ANicknameChangesOnlyAfterMoreThanThirtyDays) {
    Preferences::SetString("LastChangeNickname", "2026-03-02 10:00:00");
    const auto popup_on = [&](DateTime today) {
        ui.Rullet_DateCheck_Today = today;
        ui.SetPopup(ingameUI::Popup_str_SetNickname);
        return ui.Popup_Message;
    };
    // With the largest possible date no popup opens at all.
    EXPECT_EQ(popup_on(DateTime::Max()), "");
    // Thirty days after 2 March 10:00:00 is 1 April 10:00:00. At that very second the change is
    // still refused, and one second later it is allowed.
    EXPECT_EQ(popup_on(At("2026-04-01 10:00:00")), "닉네임은 30일에 한번씩만 교체할 수 있습니다.");
    EXPECT_EQ(popup_on(At("2026-04-01 10:00:01")), ingameUI::Popup_str_SetNickname);
}

}  // namespace
