/*
 * Buys potions, wands and gem items through moneymanager's static functions and checks the money
 * left, the rates, the messages, the counters and whether a save was written. The Wallet tests
 * launch a game first and then set money and levels directly. Each action leaves its traces in
 * that shared static state, so the order of steps within a test matters. The BankAccount tests use
 * the same state without launching a game.
 */
#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/ingame_message_ui.h"
#include "shell/play_info_manager.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"

namespace {

using Economy = moneymanager;

constexpr Money kFortune("1", 30'000);

/// On the play field, with the achievements and their bonuses out of the way.
class Wallet : public GameTest {
protected:
    // Runs after the members below are initialised, so the game has already been launched.
    Wallet() { AbilityManager::Instance->enabled = false; }

    // Empties the text as it reads it, so a later check cannot see an old message.
    static std::string Message() { return std::exchange(IngameMessageUI::Instance->MessageText, ""); }

    // The old file goes first, so a file found afterwards was written by the action.
    static bool Saves(const std::function<void()>& action) {
        SaveFile::Delete(Economy::SaveDataPath);
        action();
        return Files::Exists(Economy::SaveDataPath);
    }

    Player& player = LaunchPlaying();
    Price_Node& potion = Economy::Menu1_Nodes[0];
    std::vector<Price_Node>& wands = Economy::Menu2_Nodes;
};

TEST_F(Wallet, BuysPotionsSinglyAndInPacks) {
    Economy::total_money = Money("49");
    EXPECT_FALSE(Saves([] { Economy::BuyMenu1(0, false); }));
    EXPECT_EQ(Message(), "금액이 부족합니다.");

    const Money income = Economy::money_per_sec;
    Economy::total_money = Money("3000");
    EXPECT_TRUE(Saves([] { Economy::BuyMenu1(0, true); }));
    Economy::BuyMenu1(0, false);
    EXPECT_EQ(Message(), "기본 마법약구입!");
    // 2097 is the ten-pack from level 0, and 676 the single price at level 10. The pack adds ten
    // levels but counts as one purchase, hence an income of 11 more and a count of two.
    EXPECT_EQ(Economy::total_money, Money(std::to_string(3000 - 2097 - 676)));
    EXPECT_EQ(Economy::money_per_sec, income + Money("11"));
    EXPECT_EQ(PlayInfoManager::BuyCount, 2u);
}

TEST_F(Wallet, SellsTheLastPotionLevelsOnlySingly) {
    Economy::total_money = kFortune;
    potion.SetLevel(989, true);
    Message();
    // A refused pack shows no message and adds no level, yet the game is still saved.
    EXPECT_TRUE(Saves([] { Economy::BuyMenu1(0, true); }));
    EXPECT_EQ(potion.level, 989);
    EXPECT_EQ(Message(), "");

    Economy::BuyMenu1Infinity(0);
    Economy::BuyMenu1(0, false);
    EXPECT_EQ(potion.level, 999);
    EXPECT_EQ(PlayInfoManager::BuyCount, 10u);
    Economy::BuyMenu1Infinity(0);
    EXPECT_EQ(Message(), "금액이 부족합니다.");
}

TEST_F(Wallet, BuyingUntilBrokeStopsAtTheFirstPackItCannotPay) {
    potion.SetLevel(100, true);
    // Past level 70 the price is flat, so a pack costs ten prices: 25 pay for two packs, and the
    // other five are not spent on single levels.
    Economy::total_money = potion.price * 25;
    EXPECT_FALSE(Saves([] { Economy::BuyMenu1Infinity(0); }));
    EXPECT_EQ(potion.level, 120);
    EXPECT_EQ(Economy::total_money, potion.price * 5);
    EXPECT_EQ(PlayInfoManager::BuyCount, 2u);
}

TEST_F(Wallet, BoughtPricesAreThePricesAfterALoad) {
    Economy::total_money = kFortune;
    // Eight rounds of 1 + 10 levels add 88, which runs past the level where growth stops.
    for (int pack = 0; pack < 8; ++pack) {
        Economy::BuyMenu1(200, false);
        Economy::BuyMenu1(200, true);
        // A copy, since a reference would be compared with itself after the load.
        const Price_Node bought = Economy::Menu1_Nodes[200];
        Economy::LoadData(Economy::GetSaveData());
        EXPECT_EQ(Economy::Menu1_Nodes[200].price, bought.price);
        EXPECT_EQ(Economy::Menu1_Nodes[200].price_10, bought.price_10);
    }
    EXPECT_EQ(Economy::GetMaxItem1(), 200);
}

TEST_F(Wallet, BuysWandsInOrder) {
    Economy::total_money = Money("10000");
    EXPECT_FALSE(Saves([] { Economy::BuyMenu2(1); }));
    EXPECT_EQ(Message(), "전단계 마법봉을\n강화하세요.");

    // Wand 0 starts at level 1; its three levels give 1, 2 and 5 times its state. The third call
    // finds it at level 3 and saves, but charges and counts nothing, so three purchases cost 100,
    // 200 and 750.
    for (const auto& [row, rate] : {std::pair{0, "2"}, {0, "5"}, {0, "5"}, {1, "10"}}) {
        EXPECT_TRUE(Saves([row = row] { Economy::BuyMenu2(row); }));
        EXPECT_EQ(Economy::GetMPG(), Money(rate));
    }
    EXPECT_EQ(Message(), "구리 마법봉구입!");
    EXPECT_EQ(Economy::total_money, Money(std::to_string(10000 - 100 - 200 - 750)));
    EXPECT_EQ(PlayInfoManager::BuyCount, 3u);
}

TEST_F(Wallet, FreeWandLevelsRunOnToTheLastRow) {
    EXPECT_FALSE(Economy::Menu2LevelUp(6));
    EXPECT_EQ(std::tuple(wands[0].level, wands[1].level, wands[2].level), std::tuple(3, 3, 1));
    // Three levels for each of 550 wands make 1650. Seven are used up, one of them held from the
    // start. The result turns true once no level is left to give.
    EXPECT_FALSE(Economy::Menu2LevelUp(1650 - 7));
    EXPECT_TRUE(Economy::Menu2LevelUp(1));
    EXPECT_EQ(Economy::GetMPG(), wands.back().state * 5);
}

TEST_F(Wallet, GemItemsTakeEffectAndAreCounted) {
    Economy::Jam = "145";
    Economy::total_money = Money("738020413648", 20);
    Economy::money_per_sec = Money("7");
    RankWarInfoManager::SetZero();
    Economy::BuyMenu3(9);
    EXPECT_EQ(Economy::total_money, Money("147604082729", 21));
    // The money doubled, and the day's total takes the gain alone.
    EXPECT_EQ(RankWarInfoManager::Today_GetMoney, Money("738020413648", 20));

    Economy::total_money = Money("3");
    for (const int item : {10, 11, 12, 13}) Economy::BuyMenu3(item);
    // The 3 becomes 3000, and 14 × 10800 is 21,600 seconds of the income of 7.
    EXPECT_EQ(Economy::total_money, Money(std::to_string(3000 + 14 * 10800)));
    EXPECT_TRUE(SupportObjManager::isMaxActive());
    EXPECT_EQ(Economy::Jam, "0");
    EXPECT_EQ(PlayInfoManager::UseJamCount, "145");
    EXPECT_EQ(RankWarInfoManager::Today_UseJam, 145);

    Economy::AddJam("009");
    EXPECT_TRUE(Saves([] { Economy::BuyMenu3(9); }));
    EXPECT_EQ(Message(), "보석이 부족합니다.");
    Economy::BuyMenu3(13);
    EXPECT_EQ(Message(), "이미 손가락이 최대치입니다.");
    EXPECT_EQ(Economy::Jam, "9");
}

TEST_F(Wallet, TapsAndFeversRaiseOnlyTheShownRate) {
    player.Wait(3);  // Until the taps on the way here have left the window.
    Economy::money_per_sec = Money("300");
    Economy::money_per_get = Money("10");
    for (int tap = 0; tap < 5; ++tap) Economy::AddMPS_By_Click_Start();
    // Five taps at 10 each: 10 shows at once, the other 40 after 1.1 seconds, and nothing after
    // 2.2.
    for (const char* shown : {"310", "340", "300"}) {
        EXPECT_EQ(Economy::GetNowMPS(), Money(shown));
        player.Wait(1.1);
    }
    Economy::AddMps_Fever_Start();
    EXPECT_EQ(Economy::GetNowMPS(), Money(std::to_string(300 + 20001)));
    EXPECT_EQ(Economy::GetMPS(), Money("300"));
}

TEST(BankAccount, TellsItsKindByItsCap) {
    const DateTime noon = At("2026-03-02 12:00:00");
    for (const auto& [cap, rate] : {std::pair{2.f, 1}, {6.f, 2}, {100.f, -1}}) {
        Economy::total_money = Money("1500");
        Economy::DepositMoney(Money("600"), cap, noon);
        Economy::DepositMoney(Money("400"), cap, noon.AddHours(1));
        EXPECT_EQ(Economy::bank_max_money, Money("1000") * cap);
        // The second deposit joins the sum but keeps the time of the first.
        EXPECT_EQ(Economy::bank_deposit_time, noon);
        EXPECT_EQ(Economy::GetInterestRate(), rate);
        EXPECT_FALSE(Economy::isBankMax());

        Economy::Withdraw(Money("1010"));
        // 1500 less the 1000 deposited, plus 1010. Withdrawing also clears the deposit time, so
        // the next cap starts afresh.
        EXPECT_EQ(Economy::total_money, Money("1510"));
        EXPECT_EQ(Economy::bank_deposit_time, DateTime::Min());
    }
    EXPECT_TRUE(RankWarInfoManager::Today_GetMoney.IsZero());
}

TEST(BankAccount, PaysInterestWithTheBonuses) {
    EXPECT_EQ(Economy::GetInterest(Money("1000"), 0), Money("10"));
    EXPECT_EQ(Economy::GetInterest(Money("99"), 0), Money());
    Economy::DepositMoney(Money("1000"), 6, DateTime::Min());
    // With cap 6 the rate is 2 percent, and the bonus makes it 2.3, so 1000 earns 23.
    // AddInterestMoney then doubles that to 46.
    EXPECT_EQ(Economy::GetInterest(Money("1000"), 0.3f), Money("23"));

    AbilityManager::AddInterestMoney = 2;
    AbilityManager::AddInterestTime = 1.5f;
    EXPECT_EQ(Economy::GetInterest(Money("1000"), 0.3f), Money("46"));
    EXPECT_EQ(Economy::GetInterestTime(At("2026-03-02 12:00:00")), At("2026-03-02 12:20:00"));
}

}  // namespace
