/*
 * Moves between the main screen's pages as a player would, by the bar, the Back button, drags and
 * the wheel, and checks the page state, the scroll and whether the game's time runs. Scroll values
 * are negative going down a list, and one shop row is 254 high. The later tests cover the options:
 * the low quality mode that idleness brings, the site links, and what a restart keeps. `Options`
 * and `SiteLinks` launch inside each test, because they need an earlier run or changed settings
 * first.
 */
#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/moneyapear.h"
#include "shell/play_info_manager.h"
#include "support/game_test.h"

namespace {

using enum ingameUI::MenuState;

class Navigation : public GameTest {
protected:
    /// The states that these tests set up would be announced as achievements.
    Navigation() { AbilityManager::Instance->enabled = false; }

    // Member initializers run before the constructor's body, so the game is already launched when
    // the body switches the ability manager off.
    Player& player = LaunchPlaying();
    ingameUI& ui = *ingameUI::Instance;

    /// Pages repeat the bar's captions, so its buttons are tapped by their place.
    void TapBar(int place) { player.Tap({55 + 106 * static_cast<float>(place), 1080}); }
};

TEST_F(Navigation, TheBarSwitchesPagesExceptFromTheGemShop) {
    // The gem shop comes last because the bar cannot leave it: the tap after the loop changes
    // nothing, and only Back closes it. Time stands still on the options and the offerwall.
    for (const auto& [place, page] : {std::pair{0, Menu1}, {1, Menu2_Sub}, {3, Menu4}, {4, OfferWall}, {2, Menu3}}) {
        TapBar(place);
        EXPECT_EQ(ui.mState, page);
        EXPECT_EQ(Time::Scale(), page == Menu4 || page == OfferWall ? 0 : 1);
    }
    TapBar(0);
    EXPECT_EQ(ui.mState, Menu3);
    player.Back();
    EXPECT_FALSE(ui.isOnMenu());
}

TEST_F(Navigation, TheCatsButtonComesWithTheCatAndSendsItOffFromItsCard) {
    player.Absent("고양이");
    charactercontrol::Instance->BuySubRod(charactercontrol::kCatSlot);
    player.Frame();
    player.Press("고양이");
    player.Until("그럼 갔다오겠다냥!");
    // Five rows of 254, which brings the cat's card into view.
    EXPECT_EQ(ui.GetMenu2Scroll(), -1270);
    player.Expect("아이템 받기");
}

TEST_F(Navigation, BackLeadsWhereEachPageSays) {
    ui.Menu2_Char_Index = 0;
    // Where both states are equal, the page does not let Back close it. The wand shop returns to
    // the list of characters.
    for (const auto& [from, to] :
         {std::pair{Menu2, Menu2_Sub}, {Rebirth, Rebirth}, {RulletToday, RulletToday}, {PlayInfo, None}, {VIP, None}}) {
        ui.mState = from;
        player.Back();
        EXPECT_EQ(ui.mState, to);
    }
}

TEST_F(Navigation, ThePotionShopOpensAtTheLastPotionInReach) {
    const struct {
        Money wallet;
        int row;
        // A wallet holding exactly the price of row 5 reaches it: 5 * 254 = 1270. Row 449 would
        // need 449 rows of scroll, but the list ends at 447 * 254 = 113538.
        float scroll;
    } cases[] = {{Money(), 0, 0}, {moneymanager::Menu1_Nodes[5].price, 5, -1270}, {Money("1", 99999), 449, -113538}};
    for (const auto& [wallet, row, scroll] : cases) {
        moneymanager::total_money = wallet;
        TapBar(0);
        player.Frame();
        EXPECT_EQ(ui.Menu1_NowItem_Index, row);
        EXPECT_EQ(ui.GetMenu1Scroll(), scroll);
    }
}

TEST_F(Navigation, TheWandShopOpensAboveTheNextWandToBuy) {
    // Index 1 is the first sub character, whose level is entry 0 of SubRodLevels.
    ui.Menu2_Char_Index = 1;
    for (const auto& [level, scroll] : {std::pair{6, -254}, {7, -254}, {8, -508}}) {
        charactercontrol::SubRodLevels[0] = level;
        ui.SetMenu2Scroll();
        EXPECT_EQ(ui.menu2.scroll, scroll);
    }
}

TEST_F(Navigation, AListFollowsTheFingerAndCoastsAfterAFling) {
    TapBar(0);
    player.Drag({100, 900}, {100, 600});
    // This drag ends without a fling, so a second later the list still stands where the finger
    // left it.
    player.Wait(1);
    EXPECT_EQ(ui.menu1.scroll, -300);

    player.Down(0, {100, 900});
    player.Frame();
    player.Move(0, {100, 840});
    player.Frame();
    player.Up(0);
    // A speed of 600 a second is 10 for each of 60 frames, and the fading steps add up to 10 /
    // 0.05 = 200. Five seconds are enough for the rest to be negligible.
    player.Wait(5);
    // The last step of 60, ten times a second, fading by a twentieth each frame.
    EXPECT_NEAR(ui.menu1.scroll, -300 - 60 - 200, 1);
}

TEST_F(Navigation, AListThatWasLeftCoastingReopensAtRest) {
    TapBar(0);
    // Sets the speed a fling would leave, so the list would still be moving if switching pages did
    // not stop it.
    ui.menu1.speed = -60;
    TapBar(1);
    TapBar(0);
    player.Wait(1);
    EXPECT_EQ(ui.menu1.scroll, 0);
}

TEST_F(Navigation, TheMouseWheelTurnsAListAsFarAsItsTop) {
    TapBar(0);
    // The wheel moves the list by its full distance: -300 + 100 = -200. The last turn would end at
    // 300 and stops at the top, 0.
    for (const auto& [distance, scroll] : {std::pair{-300.f, -300}, {100.f, -200}, {500.f, 0}}) {
        Input::Post(input_event::Wheel{distance});
        player.Frame();
        EXPECT_EQ(ui.menu1.scroll, scroll);
    }
}

TEST_F(Navigation, IdlenessLowersTheQualityUntilTheNextTouchButKeepsThePlayersChoice) {
    // The two waits fall on either side of ten minutes without a touch: 595 seconds, then 601.
    player.Wait(595);
    EXPECT_TRUE(moneyapear::isShow);
    player.Wait(6);
    player.Expect("최적화 모드로 전환");
    EXPECT_FALSE(moneyapear::isShow);
    player.Tap({320, 700});
    player.Absent("최적화 모드");
    EXPECT_TRUE(moneyapear::isShow);

    // Now the mode is the player's own choice, so the touch that ends the idle time must not bring
    // the money back.
    ui.SetLowQualityMode(true);
    player.Wait(601);
    player.Tap({320, 700});
    EXPECT_FALSE(moneyapear::isShow);
}

TEST_F(Navigation, TheOptionsStopTheGameAndTheStatisticsDoNot) {
    // 360,005 seconds read as 100 hours, 0 minutes and 5 seconds. Each floor counts as ten
    // storeys, so 3 is shown as 30.
    PlayInfoManager::WaitTime = 360005;
    Builder::Floor = 3;
    TapBar(3);
    EXPECT_EQ(Time::Scale(), 0);
    player.Press("통계");
    EXPECT_EQ(Time::Scale(), 1);
    for (const char* line : {"멍때린 시간 : 100:00:05", "건물 높이 : 30층", "이자 보너스 : +0.0%", "출현확률 : 2.0%"}) {
        player.Expect(line);
    }
    // Closing the statistics returns to the options, which must stop time again.
    player.Tap({600, 197});
    EXPECT_EQ(ui.mState, Menu4);
    EXPECT_EQ(Time::Scale(), 0);

    player.Drag({320, 900}, {320, 600});
    player.Press("복사하기");
    EXPECT_EQ(player.recorder.clipboard, "1000000001");
}

using SiteLinks = GameTest;

TEST_F(SiteLinks, TheHudAsksFirstAndTheOptionsDoNot) {
    options.settings.links.community_host = "club.example";
    Player& player = LaunchPlaying();
    player.Press("사랑방");
    player.Wait(1);
    // Counted after a second's wait, so that the press on the link has had its effect. The answer
    // No must not pass through the popup as a click on the play field.
    const auto hits = PlayInfoManager::ClickCount;
    player.Press("아니요");
    player.Wait(1);
    EXPECT_EQ(PlayInfoManager::ClickCount, hits);

    for (const char* button : {"사랑방", "예", "설정", "고객센터", "금빛사랑방"}) player.Press(button);
    EXPECT_THAT(player.recorder.opened_addresses,
                testing::ElementsAre("https://club.example/Maplecrest", "https://club.example/Maplecrest/help",
                                     "https://club.example/Maplecrest"));
}

using Options = GameTest;

TEST_F(Options, EveryOptionIsStillSetAfterARestart) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        EXPECT_TRUE(player.recorder.music_plays);
        for (const char* control : {"설정", "배경음", "효과음", "최적화 모드", "푸시 알람", "1분간격", "짧게보기"}) {
            player.Press(control);
        }
        EXPECT_FALSE(player.recorder.music_plays);
        EXPECT_FALSE(player.StandIns().live_ops.IsPushEnabled());
        player.Quit();
    });
    Player& player = LaunchPlaying();
    // For music, effects and push messages a stored 1 means switched off, despite the key names:
    // each was on before its button was pressed once.
    for (const char* key : {"MUSIC", "EFFECT", "LowQuality", "UsePush", "SaveSpace", "LongNumberUI"}) {
        EXPECT_EQ(Preferences::GetInt(key), 1) << key;
    }
    EXPECT_FALSE(player.recorder.music_plays);
    EXPECT_TRUE(player.recorder.effects.empty());
    EXPECT_FALSE(moneyapear::isShow);
}

TEST_F(Options, TheModeThatIdlenessChoseEndsWithTheGame) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        player.Wait(601);
        player.Expect("최적화 모드로 전환");
        EXPECT_TRUE(ingameUI::IsLowQualityMode());
        player.Quit();
    });
    Player& player = LaunchPlaying();
    player.Absent("최적화 모드");
    EXPECT_TRUE(moneyapear::isShow);
    EXPECT_FALSE(ingameUI::IsLowQualityMode());
    // Idleness must not write the setting; otherwise the next run would take it for the player's
    // choice.
    EXPECT_EQ(Preferences::GetInt("LowQuality"), 0);
}

}  // namespace
