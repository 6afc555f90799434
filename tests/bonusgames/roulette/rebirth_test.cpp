/*
 * Checks what a rebirth clears, what outlives it, and that draw, wheel label and payment agree.
 * LiveAndSpin fills the shared static game state with recognisable values and drives the dialogs
 * up to the last one. ExpectNewLifeWithTheCat then inspects that state, either after the last
 * dialog is confirmed or in a second launch that has loaded the save. The final test skips the
 * dialogs and runs the result routine directly, with one draw in each of the eight bands.
 */
#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/roulette/reward_fixture.h"

namespace {

class Rebirth : public RewardTest {
protected:
    /// Three numbers caught, on a board in order.
    static constexpr std::string_view kBingoCard = "1011000000000000000000000abcdefghijklmnopqrstuvwxy";

    /// Makes a player of long standing and takes it through the rebirth, up to the last dialog.
    void LiveAndSpin(Player& playing, double percent) {
        // The saving test reaches the play field without Begin, so achievements have to be
        // switched off here as well.
        AbilityManager::Instance->enabled = false;
        OwnCharacter(0);
        OwnCharacter(charactercontrol::kRebirthSlot);
        moneymanager::total_money = Money("5", 400);
        // One gem beforehand shows that the prize is added to the old gems: 1 + 9999 gives the
        // 10000 expected later.
        moneymanager::Jam = "1";
        moneymanager::Menu2LevelUp(30);
        moneymanager::RulletAdCount = 3;
        moneymanager::RulletVIPAdCount = 2;
        moneymanager::LastPlay = moneymanager::RulletAdTime = At("2026-03-02 09:30:00");
        BingoManager::Instance->LoadData(kBingoCard);
        Builder::SetLevelUp(12);
        PlayInfoManager::RulletPoint = "20";
        PlayInfoManager::Minigame_Pass = "30";
        PlayInfoManager::PlayTime = 360000;
        charactercontrol::SetAutoLevelOnRebirth(7, 8);
        charactercontrol::MainCloneLevel = 9;
        moneymanager::DailyMissionLevel = 4;
        moneymanager::DailyMissionCompleteCount = 2;
        moneymanager::LastMissionTime = At("2019-11-25 00:00:00");
        Ui().fevergauge = 50;

        Ui().mState = Page::Rebirth;
        playing.Frame();
        playing.Press("환생하기");
        playing.Press("돌리기");
        playing.Press("누브라 회원번호");
        playing.Type(options.settings.messenger.user_id);
        // The draws must be pinned before the press that leads to the spin. A draw of 55 lies in
        // the band from 50 up to 63, which pays 9999 gems and the cat.
        PinDraws(percent);
        playing.Press("환생하기");
        playing.Until("확인을 누르면 게임을 처음부터 다시 시작합니다.");
    }

    static void ExpectNewLifeWithTheCat() {
        EXPECT_EQ(moneymanager::Jam, "10000");
        EXPECT_EQ(PlayInfoManager::RulletPoint, "20");
        EXPECT_EQ(PlayInfoManager::Minigame_Pass, "30");
        EXPECT_EQ(charactercontrol::GetAutoUseLevel(), 7);
        EXPECT_EQ(charactercontrol::GetAutoRecoverLevel(), 8);
        EXPECT_EQ(moneymanager::RulletAdCount, 3);
        EXPECT_EQ(moneymanager::RulletVIPAdCount, 2);
        EXPECT_EQ(BingoManager::GetSaveData(), kBingoCard);
        EXPECT_EQ(moneymanager::DailyMissionLevel, 4);
        EXPECT_EQ(moneymanager::DailyMissionCompleteCount, 2);
        EXPECT_EQ(moneymanager::LastMissionTime.Format("MM-dd"), "11-25");
        // Entry 6 is the cat, new and at wand level 0. The value -1 means not owned, so character
        // 0 of the old life must be gone.
        EXPECT_THAT(charactercontrol::SubRodLevels, testing::ElementsAre(-1, -1, -1, -1, -1, -1, 0, -1, -1));

        EXPECT_TRUE(moneymanager::GetMoney().IsZero());
        EXPECT_EQ(moneymanager::GetMaxItem2(), 0);
        EXPECT_EQ(moneymanager::DailyGiftLevel, -1);
        EXPECT_EQ(moneymanager::LastPlay, DateTime::Min()) << "the attendance spin is due at once";
        EXPECT_LT(moneymanager::RulletAdTime, At("2026-03-02 00:00:00")) << "a video may be asked for again";
        EXPECT_EQ(Builder::Floor, 0);
        EXPECT_EQ(charactercontrol::GetMainCloneCount(), 1);
        // Time may already run in the new life, so a range is checked instead of zero.
        EXPECT_LT(PlayInfoManager::PlayTime, 60u);
        EXPECT_EQ(Ui().fevergauge, 0);
        EXPECT_FALSE(Ui().isrullet_on);
    }
};

TEST_F(Rebirth, KeepsThePrizeAndTheFewThingsThatOutliveIt) {
    Begin();
    LiveAndSpin(*player, 55);
    player->Expect("9999잼과 귀여운 고양이를 얻었습니다!");
    // Back must not dismiss the last dialog: its button is still needed on the next line.
    player->Back();
    player->Press("확인");
    player->Wait(1);
    ExpectNewLifeWithTheCat();
}

TEST_F(Rebirth, IsSavedBeforeItsLastDialog) {
    // The earlier run ends with the last dialog still open and unconfirmed, so the second launch
    // can only know the new life from a save made before it.
    EarlierRun([this](Player& earlier) {
        ReachPlayField(earlier);
        LiveAndSpin(earlier, 55);
    });
    Launch().Start();
    ExpectNewLifeWithTheCat();
}

TEST_F(Rebirth, ThePointerStopsOnWhatIsPaid) {
    struct Case {
        double percent;
        const char* label;
        const char* gems;
        const char* wing_gems;
    };
    Begin();
    for (const Case& c : {Case{5, "잼·날개잼\n7777개", "7777", "7777"}, Case{20, "잼\n1만개", "10000", "0"},
                          Case{30, "잼·날개잼\n2016개", "2016", "2016"}, Case{40, "삼식이\n3333잼", "3333", "0"},
                          Case{55, "고양이\n9999잼", "9999", "0"}, Case{70, "잼\n3만개", "30000", "0"},
                          Case{80, "날개잼\n10만개", "0", "100000"}, Case{95, "잼\n5만개", "50000", "0"}}) {
        moneymanager::Jam = PlayInfoManager::RulletPoint = "0";
        Ui().mState = Page::Rebirth;
        Ui().SetReadyRullet(true);
        PinDraws(c.percent);
        Ui().StartRoutine(Ui().RulletRebirthResult());
        // The label is read while the board still stands at its result; the amounts are compared
        // one second later.
        player->Wait(5);
        EXPECT_EQ(LabelUnderPointer(), c.label);
        player->Wait(1);
        EXPECT_EQ(moneymanager::Jam, c.gems);
        EXPECT_EQ(PlayInfoManager::RulletPoint, c.wing_gems);
        // Both sides must agree, so character 5 is owned after draw 40 and gone again after draw
        // 55: each rebirth also drops the character won in the one before.
        EXPECT_EQ(charactercontrol::GetSubRodLevel(5) == 0, c.percent == 40);
        Ui().isrullet_on = false;
        Ui().SetMenuOff();
    }
}

}  // namespace
