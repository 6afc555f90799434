/*
 * Taps on the play field and follows what comes of it: money in the wallet, texts, sounds and
 * falling banknotes, and at last the fever that a full gauge sets off. A plain hit on the calm
 * field pays 1000, and most expected sums are multiples of that. The wallet is compared exactly,
 * so each test has to keep other income out of it. Drawn pictures are counted to see how many
 * banknotes there are.
 */
#include <fmt/core.h>

#include "field_fixture.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/skins.h"
#include "shell/game_manager.h"
#include "shell/play_info_manager.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;
using Tapping = FieldTest;
using Fever = FieldTest;

TEST_F(Tapping, EveryTapAtTenASecondIsPaid) {
    Player& player = LaunchCalm();
    const auto hits = PlayInfoManager::ClickCount;
    const int sounds = player.recorder.effects["hit"];
    // Three clones at 1000 each, raised by half, make 4500 a tap and 450,000 for a hundred. The
    // clones add neither hits nor sounds, so both counters rise by one a tap.
    charactercontrol::MainCloneLevel = 3;
    AbilityManager::AddMPG = 1.5f;

    player.Tap(kOnTheField);
    EXPECT_EQ(Wallet(), "4500") << "the hit lands within the two frames of a tap";
    player.Wait(0.1);
    player.Expect("+4500원");

    TapField(player, 99);
    EXPECT_EQ(PlayInfoManager::ClickCount - hits, 100u);
    EXPECT_EQ(player.recorder.effects["hit"] - sounds, 100);
    EXPECT_EQ(Wallet(), "450000");

    player.Wait(1);
    player.Absent("+4500원");
}

TEST_F(Tapping, OnlyAFreePlayFieldTakesTaps) {
    Player& player = LaunchCalm();
    // The first point lies just left of the field and the second just below it. The third is well
    // inside, but a popup covers the field. The point tried at the end, {76, 1024}, is inside by a
    // few units on both sides.
    TapField(player, 1, {74, 900});
    TapField(player, 1, {320, 1028});
    ingameUI::Instance->SetPopup("잠시만 기다려주세요...");
    TapField(player, 1, {320, 200});
    EXPECT_EQ(Wallet(), "0");

    ingameUI::Instance->SetPopup("");
    TapField(player, 1, {76, 1024});
    EXPECT_EQ(Wallet(), "1000");
}

TEST_F(Tapping, AGoldHitPaysFiftyfoldOrWhatThePigMakesOfIt) {
    Player& player = LaunchCalm();
    const auto gold_hits = PlayInfoManager::GoldCount;
    // A rate of 101 turns every hit in this test to gold, which takes chance out of the sums.
    moneyapear::Instance->GoldMoneyRate = 101;

    TapField(player);
    EXPECT_EQ(Wallet(), "50000");
    EXPECT_EQ(PlayInfoManager::GoldCount - gold_hits, 1u);
    player.Until("황금돈 50배!");
    EXPECT_THAT(Drawn("Field/sparkle_gold"), testing::Not(IsEmpty()));

    Field().BuySubRod(charactercontrol::kGoldSlot);
    // The pig's factor grows from 2 at level 0 to 18 at level 200, which makes 4 at level 25. An
    // amount of 1 then pays 50 * 4 = 200.
    charactercontrol::SubCharLevels[charactercontrol::kGoldSlot] = 25;
    moneyapear::Instance->MoneyAppearsAtHit(Money("1"), kOnTheField, true);
    EXPECT_EQ(Wallet(), "50200");
    player.Until("황금돈 200배!");
}

TEST_F(Tapping, BanknotesFallLieAndDisappear) {
    Player& player = LaunchCalm();
    // Gives banknotes from the launch time to disappear, since the counts below include whatever
    // lies on the field.
    player.Wait(30);
    ASSERT_THAT(Drawn("Field/Money/"), IsEmpty());

    TapField(player, 3);
    EXPECT_THAT(Drawn("Field/Money/money_normal"), SizeIs(3));
    player.Wait(10);
    ASSERT_THAT(Drawn("Field/Money/"), SizeIs(3));
    for (const DrawItem& note : Drawn("Field/Money/")) EXPECT_NEAR(note.transform.origin.y, 951.5, 100);
    player.Wait(10);
    EXPECT_THAT(Drawn("Field/Money/"), IsEmpty());

    // 1200 hits in one frame go beyond both limits: a thousand banknotes and twenty texts are
    // kept.
    for (int hit = 0; hit < 1200; ++hit) moneyapear::Instance->MoneyAppearsAtHit(Money("1"), kOnTheField, true);
    EXPECT_THAT(Drawn("Field/Money/"), SizeIs(1000));
    EXPECT_THAT(player.Texts("+1원"), SizeIs(20));
}

TEST_F(Tapping, TheIncomeDropsBanknotesOfItsOwn) {
    Player& player = LaunchCalm();
    // Waits for the first frame with more of these pictures than before and returns how many came
    // in it. The notes of one drop must therefore appear together.
    const auto next_drop = [&](std::string_view picture) {
        const auto before = Drawn(picture).size();
        player.WaitUntil([&] { return Drawn(picture).size() > before; });
        return Drawn(picture).size() - before;
    };

    moneymanager::money_per_sec = Money("5");
    EXPECT_EQ(next_drop("Field/Money/money_auto"), 5u);
    moneymanager::money_per_sec = Money("150");
    EXPECT_EQ(next_drop("Field/Money/money_auto"), 9u);
    const double last_drop = Time::Now();
    next_drop("Field/Money/money_auto");
    EXPECT_NEAR(Time::Now() - last_drop, 2.5, 0.05);

    moneymanager::money_per_sec = {};
    // Without income the field empties, so that the banknote counted below is sure to be a new
    // one.
    player.Wait(30);
    moneymanager::money_per_sec = Money("150");
    ingameUI::Instance->SetLowQualityMode(true);
    TapField(player);
    ASSERT_EQ(next_drop("Field/Money/"), 1u);
    ASSERT_THAT(Drawn("Field/Money/"), SizeIs(1)) << "the tap dropped none";
    // In low quality one banknote, drawn larger, takes the place of the nine that the same income
    // dropped before.
    EXPECT_GT(Drawn("Field/Money/")[0].box.width, 120);
}

TEST_F(Tapping, EverySkinHasItsCloudAndBanknotes) {
    Player& player = LaunchCalm();
    for (const Skin& skin : kSkins) {
        Field().SkinChange(skin.key);
        TapField(player);
        EXPECT_THAT(Drawn(skin.cloud), SizeIs(1)) << skin.key;
        EXPECT_THAT(Drawn(fmt::format("Field/Money/{}_normal", skin.banknotes)), testing::Not(IsEmpty())) << skin.key;
    }

    Field().SkinChange("SkinIce");
    // An unknown key leaves the cloud of the last skin in place but goes back to the ordinary
    // banknotes.
    Field().SkinChange("SkinUnknown");
    EXPECT_THAT(Drawn("Field/Cloud/ice"), SizeIs(1));
    EXPECT_EQ(moneyapear::Instance->Money_Img, Picture("Field/Money/money_normal"));
}

TEST_F(Fever, RainsThreeHundredSecondsOfIncomeAndBlocksTaps) {
    Player& player = LaunchCalm();
    Field().UpgradeMaxAutoGauge();
    AbilityManager::AddFevergauge = 1;
    // One tap has to fill the gauge from here.
    ingameUI::Instance->fevergauge = 99.99f;
    TapField(player);
    // This popup appears by chance, and the fever can't be awaited until it is declined.
    if (ingameUI::Instance->isOnJamusePopup()) player.Press("아니요");
    player.WaitUntil([] { return moneyapear::Instance->isFever; });
    EXPECT_FALSE(Field().AutoObject.active);

    const double start = Time::Now();
    const auto hits = PlayInfoManager::ClickCount;
    TapField(player, 5);
    EXPECT_EQ(PlayInfoManager::ClickCount, hits);
    player.Expect("FEVER!");

    player.WaitUntil([] { return ingameUI::Instance->mState == ingameUI::MenuState::None; });
    EXPECT_NEAR(Time::Now() - start, 4.5, 0.05);
    EXPECT_TRUE(Field().AutoObject.active);
    // The menu state is back one frame before isFever is cleared.
    player.Frame();
    EXPECT_FALSE(moneyapear::Instance->isFever);
    EXPECT_THAT(Drawn("Field/Money/"), SizeIs(testing::Ge(150)));
}

TEST_F(Fever, PaysByItsBoosterAndBonus) {
    Player& player = LaunchCalm();
    // Only the rain pays, not the second's tick.
    GameManager::Instance->enabled = false;
    moneymanager::money_per_sec = Money("1000");

    struct Case {
        float booster, bonus;
        const char* paid;
        // Left out in most cases, which then run in normal quality.
        bool low_quality = false;
    };
    // The rain pays 300 seconds of income: 1000 * 300 = 300,000, times 900 for the booster or
    // times 1.5 for the bonus. A booster that is still pending pays like none.
    for (const auto [booster, bonus, paid, low_quality] :
         {Case{1, 1, "300000", true}, Case{1, 1, "300000"}, Case{900, 1, "270000000"}, Case{1, 1.5f, "450000"},
          Case{moneyapear::kBoosterPending, 1, "300000"}}) {
        SCOPED_TRACE(paid);
        ingameUI::Instance->SetLowQualityMode(low_quality);
        moneymanager::total_money = {};
        moneyapear::Instance->FeverAdBooster = booster;
        AbilityManager::AddFevermoney = bonus;
        moneyapear::Instance->StartFever();
        player.Wait(2);
        // Only the rain lets gold banknotes fall here, and the one in low quality comes first.
        EXPECT_EQ(Drawn("Field/Money/money_gold").empty(), low_quality);
        // With the two seconds before, 4.6 have passed, just more than the 4.5 that a fever lasts.
        player.Wait(2.6);
        EXPECT_EQ(Wallet(), paid);
        // The booster is used up by one fever, the pending one included, so the next case can't
        // inherit it.
        EXPECT_EQ(moneyapear::Instance->FeverAdBooster, 1);
    }
}

}  // namespace
