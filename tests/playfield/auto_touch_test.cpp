/*
 * Checks the item that keeps hitting while a finger is held, its gauge and the recharge. Hits are
 * measured as the growth of the tap counter. The gauge holds 5 * (level + 1) seconds, and once it
 * is empty a recharge runs by the clock, even while the app is closed.
 */
#include "engine/preferences.h"
#include "field_fixture.h"
#include "shell/play_info_manager.h"

namespace {

class AutoTouch : public FieldTest {
protected:
    /// Returns the hits.
    static unsigned Hold(Player& player, double seconds, Vec2 where = kOnTheField) {
        const auto hits = PlayInfoManager::ClickCount;
        player.Down(0, where);
        player.Wait(seconds);
        player.Up(0);
        player.Wait(0.1);
        return PlayInfoManager::ClickCount - hits;
    }
};

TEST_F(AutoTouch, AHeldFingerSwingsUntilTheGaugeIsEmptyWhichThenRecharges) {
    Player& player = LaunchCalm();
    EXPECT_EQ(Hold(player, 1), 1u) << "not owned yet";

    Field().UpgradeMaxAutoGauge();
    EXPECT_EQ(Hold(player, 1, {30, 900}), 0u);
    player.Expect("10.0");
    EXPECT_GE(Hold(player, 4), 40u);
    player.Expect("6.0");

    // The 6 seconds left give about 12 hits each. The other 2.5 seconds of the hold already belong
    // to the recharge, so some 7 of its 10 seconds remain.
    EXPECT_NEAR(Hold(player, 8.5), 6 * 12, 2);
    player.Expect("충전까지 - 0:7");
    player.Wait(7.5);
    EXPECT_EQ(Field().AutoGauge, 10);
    player.Absent("충전까지");
}

TEST_F(AutoTouch, ARechargeRunsOnWhileTheAppIsClosed) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        Calm();
        // The upgrade makes it level 119, a gauge of 600 seconds. The last second is used up just
        // after 11:00, so the recharge ends shortly after 11:10.
        charactercontrol::SetAutoLevelOnRebirth(118, 0);
        Field().UpgradeMaxAutoGauge();
        Field().AutoGauge = 1;
        player.SetClock(At("2026-03-02 11:00:00"));
        Hold(player, 2);
        player.Quit();
    });
    options.clock = At("2026-03-02 11:05:00");
    Player& player = LaunchCalm();
    player.Expect("충전까지 - 4:");

    player.Pause();
    player.SetClock(At("2026-03-02 11:10:02"));
    player.Resume();
    EXPECT_EQ(Field().AutoGauge, 600);
}

TEST_F(AutoTouch, UpgradesReachIntoARunningRecharge) {
    Player& player = LaunchCalm();
    charactercontrol::SetAutoLevelOnRebirth(19, 9);
    Field().RechargeAutoGauge();
    Field().AutoGauge = 0;
    Field().RecoverTimeCheck();
    Field().UpgradeAutoGaugeRecoverTime();
    // Level 19 gives a gauge of 100 seconds, and recovery level 10 takes 91% of that.
    EXPECT_EQ(charactercontrol::GetAutoGaugeRecoverTime(), 91);
    player.Wait(0.5);
    player.Expect("충전까지 - 1:30");

    Field().UpgradeMaxAutoGauge();
    player.Frame();
    // The upgrade adds its 5 seconds to the empty gauge, which ends the recharge.
    EXPECT_EQ(Field().AutoGauge, 5);
    player.Absent("충전까지");

    // At their limits both upgrades change nothing: 5 * 501 = 2505, of which 1% is 25.05.
    charactercontrol::SetAutoLevelOnRebirth(500, 110);
    Field().UpgradeMaxAutoGauge();
    Field().UpgradeAutoGaugeRecoverTime();
    EXPECT_EQ(charactercontrol::GetMaxAutoGauge(), 2505);
    EXPECT_NEAR(charactercontrol::GetAutoGaugeRecoverTime(), 25.05, 0.001);
}

TEST_F(AutoTouch, SwitchedOffItStaysAwayAfterAFever) {
    Player& player = LaunchCalm();
    Field().UpgradeMaxAutoGauge();
    Preferences::SetInt(charactercontrol::UseAutoKey, 1);
    Field().SetFever();
    player.Wait(5);
    EXPECT_EQ(Hold(player, 1), 1u);
    EXPECT_EQ(Field().AutoGauge, 10);
}

}  // namespace
