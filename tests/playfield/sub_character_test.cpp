/*
 * Covers the characters who stand beside the player: what they earn, where their levels stop,
 * which bonuses they give and when they can be bought. Purchases go through the field object while
 * levels and prices are read from static members of charactercontrol, and several tests write
 * those members directly to skip hours of play. The last three tests deal with the treasure and
 * the cat, whose waiting times follow the device's clock.
 */
#include "playfield/sub_character.h"
#include "field_fixture.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "services/local/local_live_ops.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "shell/play_info_manager.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Control = charactercontrol;
using SubCharacters = FieldTest;

constexpr Vec2 kTreasure{144, 985};

TEST_F(SubCharacters, SwingAlongAndPayByWandAndClones) {
    Player& player = LaunchCalm();
    const Money first = moneymanager::Menu2_Nodes[0].state, second = moneymanager::Menu2_Nodes[1].state;
    // Each wand row lasts for three levels that pay one, two and five times its base amount. The
    // fourth purchase therefore reaches the next row.
    for (const Money expected : {first, first * 2, first * 5, second}) {
        Field().BuySubRod(0);
        EXPECT_EQ(Field().SubCharacters[0]->MPG, expected);
    }
    // BuySubClone counts from one where BuySubRod counts from zero: 1 means slot 0 here, and 3
    // means slot 2 further down. Two purchases on top of the first clone make three.
    Field().BuySubClone(1);
    Field().BuySubClone(1);
    Field().BuySubRod(Control::kCatSlot);
    // The total leaves out the clones and the cat. The tap below does multiply by the clones,
    // hence three times the second row's amount.
    EXPECT_EQ(Control::GetTotalMPG(), Money("1000") + second);

    const auto hits = PlayInfoManager::ClickCount;
    TapField(player);
    EXPECT_EQ(moneymanager::GetMoney(), Money("1000") + second * 3);
    EXPECT_EQ(PlayInfoManager::ClickCount - hits, 2u) << "the cat does not swing";
    player.Expect("x3");
}

TEST_F(SubCharacters, WandsAreDecoratedFromTheSixtiethRowOn) {
    LaunchCalm();
    Field().BuySubRod(0);
    // With three levels to a row, 179 is the last level of row 59, counted from zero, and 180 the
    // first of row 60.
    Field().SubCharacters[0]->SetRod(179);
    EXPECT_THAT(Drawn("Character/Rod/item_2_EX"), IsEmpty());
    Field().SubCharacters[0]->SetRod(180);
    EXPECT_THAT(Drawn("Character/Rod/item_2_EX"), SizeIs(1));
}

TEST_F(SubCharacters, TheirPlusTextsKeepClearOfOneAnother) {
    Player& player = LaunchCalm();
    moneymanager::money_per_get = Money("888888", 76'000);
    for (int slot = 0; slot < Control::kSlotCount; ++slot) {
        Field().BuySubRod(slot);
        Field().SubCharacters[slot]->MPG = moneymanager::money_per_get;
    }
    TapField(player);

    const auto texts = player.Texts("+8888.88겁업999원");
    // The cat does not swing, so the nine texts are the player's own and those of the other eight
    // slots.
    ASSERT_EQ(texts.size(), 9u);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // j stays below i, so each pair is compared once and no text with itself.
        for (std::size_t j = 0; j < i; ++j) EXPECT_TRUE(texts[i].box.Intersection(texts[j].box).IsEmpty()) << i << j;
    }
}

TEST_F(SubCharacters, LevelsStopAtTheirTops) {
    LaunchCalm();
    EXPECT_EQ(Control::GetSubClonePrice(0), "10");
    // Wands start at -1 and need 1650 purchases to reach 1649. The other 50 must change nothing,
    // nor may the many that go beyond 200 character levels and 100 clones.
    for (int purchase = 0; purchase < 1700; ++purchase) {
        Field().BuySubRod(2);
        Control::BuySubLevel(2);
        Field().BuySubClone(3);
    }
    EXPECT_EQ(Control::GetSubRodLevel(2), 1649);
    EXPECT_EQ(Control::GetSubCharLevel(2), 200);
    EXPECT_EQ(Control::GetSubCloneLevel(2), 100);
    EXPECT_THAT(Drawn("Character/Rod/item_2_EX9"), SizeIs(1));

    EXPECT_THAT(Drawn("Field/clone_aura"), SizeIs(1));
    ingameUI::Instance->SetLowQualityMode(true);
    EXPECT_THAT(Drawn("Field/clone_aura"), IsEmpty());

    // With all the rows at level 3, no row can be what holds a wand back. Slot 2 already has the
    // last wand and the cat doesn't count, so nothing can be raised until slot 0 is bought.
    for (auto& wand : moneymanager::Menu2_Nodes) wand.level = 3;
    Field().BuySubRod(Control::kCatSlot);
    EXPECT_FALSE(Control::isCanRodLevelup());
    Field().BuySubRod(0);
    EXPECT_TRUE(Control::isCanRodLevelup());
}

TEST_F(SubCharacters, BonusesNeedTheirOwnerAndGrowWithItsLevel) {
    LaunchCalm();
    // without is the value while the slot is empty, at_first the one right after the purchase at
    // character level 0, and at_top the one at the highest level.
    struct Bonus {
        int slot;
        float (*get)();
        float without, at_first, at_top;
    };
    for (const Bonus& bonus :
         {Bonus{0, Control::GetSubBuyPostionBonus, 1, 0.95f, 0.45f},
          Bonus{1, Control::GetSubBuyRodBonus, 1, 0.95f, 0.45f}, Bonus{2, Control::GetSubBuildBonus, 1, 0.95f, 0.45f},
          Bonus{3, Control::GetSubRulletResultBonus, 0, 0.5f, 24.5f},
          Bonus{4, Control::GetSubGoldMoneyPowerBonus, 1, 2, 18},
          Bonus{6, Control::GetSubBonusItemReceiveTime, 1, 3600, 600},
          Bonus{8, Control::GetSubBonusTreasureMoneyRate, 1, 1, 3}}) {
        SCOPED_TRACE(bonus.slot);
        EXPECT_FLOAT_EQ(bonus.get(), bonus.without);
        Field().BuySubRod(bonus.slot);
        EXPECT_FLOAT_EQ(bonus.get(), bonus.at_first);
        // 999 lies far above the top level of 200, so this also checks that the bonus stops
        // growing there. Slot 4 goes from 2 to 18 over 200 levels and would pass 80 if it went on.
        Control::SubCharLevels[bonus.slot] = 999;
        EXPECT_FLOAT_EQ(bonus.get(), bonus.at_top);
    }

    // Slots 5 and 7 are not in the table because they share this bonus. Together they add 0.55.
    EXPECT_FLOAT_EQ(Control::GetSubFeverBonus(), 2.3f);
    Field().BuySubRod(5);
    Field().BuySubRod(7);
    EXPECT_FLOAT_EQ(Control::GetSubFeverBonus(), 2.85f);
}

TEST_F(SubCharacters, UnlockAtTheirThresholds) {
    LaunchCalm();
    // Tries the value just below the threshold and then the threshold itself. The counter is taken
    // by reference since it is the game's own variable, and it keeps the threshold afterwards.
    const auto expect_unlocks_at = [](int slot, auto& counter, int threshold) {
        counter = threshold - 1;
        EXPECT_FALSE(Control::isCanOpenSub(slot)) << slot;
        counter = threshold;
        EXPECT_TRUE(Control::isCanOpenSub(slot)) << slot;
    };
    // Fills the rows before row 29, whose first level is what the check for 1 waits for.
    for (int row = 0; row < 29; ++row) moneymanager::Menu2_Nodes[row].level = 3;
    for (int slot = 0; slot < 5; ++slot) Field().BuySubRod(slot);

    expect_unlocks_at(-1, PlayInfoManager::ClickCount, 10'000);
    expect_unlocks_at(0, AbilityManager::Abilitys[99]->complete_rate, 100);
    expect_unlocks_at(1, moneymanager::Menu2_Nodes[29].level, 1);
    expect_unlocks_at(2, Builder::Floor, 100);
    expect_unlocks_at(3, PlayInfoManager::RulletCount, 10);
    expect_unlocks_at(4, PlayInfoManager::GoldCount, 100);
    // A wand level of 0 means that slot 5 is taken and -1 that it is empty, so this threshold asks
    // for an owner and not for a level.
    expect_unlocks_at(6, Control::SubRodLevels[5], 0);
    expect_unlocks_at(7, PlayInfoManager::PlayTime, 3600);
}

TEST_F(SubCharacters, TheTreasureDoublesTheWalletEveryFiveMinutes) {
    Player& player = LaunchCalm();
    Field().BuySubRod(Control::kTreasureSlot);
    player.Wait(0.5);
    player.Expect("4:59");

    player.Wait(300);
    moneymanager::total_money = Money("50000");
    // A tap on the treasure may also count as a hit. With nothing to earn from hits, the wallet
    // holds exactly 50,000 when it is doubled.
    moneymanager::money_per_get = Field().SubCharacters[Control::kTreasureSlot]->MPG = {};
    player.Tap(kTreasure);
    player.Until("비자금으로 재산의 100%의 돈을 획득했습니다!\n\n5만원 * 2.00 = 10만원");
    EXPECT_EQ(Wallet(), "100000");
    player.Press("예");
    player.Expect("4:59");
}

TEST_F(SubCharacters, ATreasureThatTheDeviceClockDeniesStaysShut) {
    Player& player = LaunchCalm();
    Field().BuySubRod(Control::kTreasureSlot);
    const DateTime start = Clock::Now();
    player.Wait(301);

    // 301 seconds were played, but the clock now says that 100 have passed since the purchase.
    // That leaves 200 of the 300, and half a second later the display reads 3:19.
    player.SetClock(start.AddSeconds(100));
    player.Tap(kTreasure);
    player.Wait(0.5);
    EXPECT_FALSE(ingameUI::Instance->isOnPopup());
    player.Expect("3:19");
}

TEST_F(SubCharacters, TheCatsErrandFollowsTheDeviceClockAcrossAPause) {
    Player& player = LaunchCalm();
    Field().BuySubRod(Control::kCatSlot);
    // The errand takes 3600 seconds at character level 0, so it ends at 02:40:00. At 02:30:50,
    // plus the half second of waiting, 9:09 is left.
    Control::ItemReceive_Time = At("2026-03-03 01:40:00");
    const auto come_back_at = [&](std::string_view time) {
        player.Pause();
        player.SetClock(At(time));
        player.Resume();
        player.Wait(0.5);
    };

    come_back_at("2026-03-03 02:30:50");
    player.Expect("9:09");
    const auto& notifications = dynamic_cast<LocalLiveOps&>(*Services::live_ops).Notifications();
    EXPECT_NEAR(notifications.at(AnalyticsManager::PushID_Cat).due.SecondsSince(At("2026-03-03 09:40:00")), 0, 1);

    come_back_at("2026-03-03 02:40:00");
    EXPECT_THAT(Drawn("Field/cat_ready"), SizeIs(1));
}

}  // namespace
