/*
 * Tests when each achievement completes, what its bonus adds, and how runs and events behave.
 * Families() groups the entries with their thresholds and a function that puts the game at a given
 * value. The first test walks that whole list: one below the threshold must not complete the
 * entry, and the threshold must, with a single announcement and the promised bonus. Amounts and
 * times are noticed by the next frame, while the other rules need an event. The remaining tests
 * play out single rules. The game's state is static, so each test begins with Play().
 */
#include <numeric>
#include <set>

#include "achievements/achievement_test.h"
#include "achievements/catalogue.h"
#include "bonusgames/bank/bank.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/moneyapear.h"
#include "playfield/support_obj_manager.h"

namespace {

using Digits = const std::string&;
using Events = AbilityManager;
using Info = PlayInfoManager;

// Entries and thresholds belong together by position and must be equal in number.
struct FamilyCase {
    std::vector<std::size_t> entries;
    /// "5e10" is a 5 and ten zeros.
    std::string_view thresholds;
    /// Puts the game at a value and raises the family's event, if it has one.
    std::function<void(Digits)> reach;
};

std::vector<std::size_t> Spaced(std::size_t first, std::size_t count, std::size_t stride) {
    std::vector<std::size_t> entries;
    for (std::size_t i = 0; i < count; ++i) entries.push_back(first + i * stride);
    return entries;
}
// Five entries that stand 25 apart: Tiers(7) is 7, 32, 57, 82 and 107.
std::vector<std::size_t> Tiers(std::size_t bronze) {
    return Spaced(bronze, 5, 25);
}
std::vector<std::size_t> Closing(std::size_t first, std::size_t count) {
    return Spaced(first, count, 1);
}

// Thresholds stay strings because one like 1e76000 fits no built-in number. Without an "e" no
// zeros are added, so 3600 stays as it is.
std::string Expand(std::string_view threshold) {
    const auto zeros = ParseInteger<std::size_t>(After(threshold, 'e').value_or("0"));
    return std::string(Before(threshold, 'e')) + std::string(*zeros, '0');
}

// Raises no event, so a frame has to follow before the change is noticed. The amount is held by
// reference and must outlive the returned function.
auto Sets(Money& amount) {
    return [&amount](Digits value) { amount = Money(value); };
}

// The default event does nothing, which suits counters such as PlayTime that a frame checks by
// itself. The value must parse as a T, since the result is used unchecked.
template <class T>
auto Counts(
    T& counter, void (*event)() = [] {}) {
    return [&counter, event](Digits value) {
        counter = *ParseInteger<T>(value);
        event();
    };
}

// Rows are numbered from 0. All levels are set before the single event, so no half-changed state
// is judged.
void SetPotions(const std::function<int(int row)>& level_of) {
    for (int row = 0; auto& potion : moneymanager::Menu1_Nodes) potion.level = level_of(row++);
    Events::OnBuyItem();
}

/// That many potions have the level, and all the others lack one.
auto PotionsAt(int level) {
    // With level 999 and a count of 4, rows 0 to 3 get 999 and the rest 998, so the others miss
    // the level by just one.
    return [level](Digits count) { SetPotions([&](int row) { return row < std::stoi(count) ? level : level - 1; }); };
}

void Hit(bool gold) {
    // A rate of 100 or 0 settles whether the hit is gold, with the draws pinned at 50.
    moneyapear::Instance->GoldMoneyRate = gold ? 100 : 0;
    moneyapear::Instance->MoneyAppearsAtHit(Money("1"), {320, 900}, true);
}

void Spin() {
    Events::OnRullet(0);
}

void OpenAccount(Player& player) {
    moneymanager::DepositMoney(Money("500"), 2, At("2026-03-02 10:00:00"));
    // A run of cancels lasts only while this menu is open, so closing it is how a caller ends the
    // run.
    Bank::Instance->SetMenu(true);
    player.Wait(1);
}

void CancelWithdrawals(Player& player, int times) {
    for (int i = 0; i < times; ++i) {
        Events::OnWidthdrawCancle();
        player.Frame();
    }
}

void TouchThroughFever(Player& player, int touches) {
    ingameUI::Instance->mState = ingameUI::MenuState::Fever;
    Events::OnFever();
    for (int i = 0; i < touches; ++i) player.Tap({320, 600});
    // Leaving the fever ends the run of touches; the next call counts from 0 again.
    ingameUI::Instance->mState = ingameUI::MenuState::None;
    player.Frame();
}

// clang-format off
std::vector<FamilyCase> Families(Player& player) {
    // Entries 0 to 124 are 24 groups of five plus the singles 24, 49, 74, 99 and 124, and 125 to
    // 174 follow in unbroken blocks. A new entry needs a place here and a change to the counts
    // that end the first test.
    return {
        {Tiers(0), "1e3 1e8 1e16 1e24 1e44", Sets(moneymanager::total_money)},
        {Tiers(1), "1e4 1e12 1e20 1e28 1e48", Sets(moneymanager::total_money)},
        {Tiers(2), "4 9 15 19 39", [](Digits bought) { SetPotions([&](int row) { return row == std::stoi(bought); }); }},
        {Tiers(3), "4 9 14 19 39", [](Digits row) { Events::OnBuyMenu2(std::stoi(row)); }},
        {Tiers(4), "1e2 1e4 1e12 1e18 1e42", Sets(moneymanager::money_per_sec)},
        {Tiers(5), "1e3 1e8 1e16 1e19 1e43", Sets(moneymanager::money_per_sec)},
        {Tiers(6), "1e4 1e8 1e12 1e16 1e40", Sets(moneymanager::money_per_get)},
        {Tiers(7), "1000 5000 1e4 3e4 1e5", Counts(Info::ClickCount, [] { Hit(false); })},
        {Tiers(8), "5 12 25 50 200", Counts(Info::FeverCount, Events::OnFever)},
        {Tiers(9), "5e5 5e10 5e18 5e21 5e45", [](Digits gain) { Events::OnEndFever(Money(gain)); }},
        {Tiers(10), "3600 36000 180000 360000 900000", Counts(Info::PlayTime)},
        {Tiers(11), "1e4 1e12 1e20 1e28 1e48", Sets(moneymanager::bank_money)},
        {Tiers(12), "1e3 1e8 1e16 1e24 1e44", [](Digits interest) { Events::OnInterest(Money(interest)); }},
        {Tiers(13), "1 10 20 50 200", Counts(Info::FingerCount, Events::OnSurpportobjActive)},
        {Tiers(14), "1e4 1e7 2e15 5e23 1e43", [](Digits total) {
            SupportObjManager::TotalMoney_bySupport = Money(total);
            Events::OnSurpportobjGetmoney();
        }},
        {Tiers(15), "1 10 20 50 200", Counts(Info::OutrunCount, Events::OnFriendOutrun)},
        {Tiers(16), "1 10 20 50 100", Counts(Info::RulletCount, Spin)},
        {Tiers(17), "100 200 500 1000 5000", Counts(Info::BuyCount, Events::OnBuyItem)},
        {Tiers(18), "1 10 20 50 100", Counts(Info::RulletBestCount, Spin)},
        {Tiers(19), "10 100 200 500 2000", [](Digits gems) {
            // Both start at 0 because this group counts held and spent gems together.
            moneymanager::Jam = Info::UseJamCount = "0";
            moneymanager::AddJam(gems);
        }},
        {Tiers(20), "10 100 200 500 2000", [](Digits gems) {
            // Holds exactly what is to be spent, so the payment is covered and the spent count
            // ends at the value.
            moneymanager::Jam = gems;
            Info::UseJamCount = "0";
            moneymanager::SubJam(gems);
        }},
        {Tiers(21), "1800 21600 86400 172800 604800", Counts(Info::WaitTime)},
        {Tiers(22), "1 10 100 1000 5000", Counts(Info::GoldCount, Events::OnGoldMoney)},
        {Tiers(23), "1 2 3 4 30", PotionsAt(100)},

        {{24}, "10", [&](Digits times) {
            OpenAccount(player);
            CancelWithdrawals(player, std::stoi(times));
            Bank::Instance->SetMenu(false);
        }},
        {{49}, "30", [&](Digits touches) { TouchThroughFever(player, std::stoi(touches)); }},
        {{74}, "2", [](Digits gold_hits) { for (int hit = -2; hit < std::stoi(gold_hits); ++hit) Hit(hit >= 0); }},
        {{99}, "99", [](Digits count) {
            // For 99 this completes entries 0 to 98 and leaves entry 99 itself open, for the event
            // to complete.
            for (int i = 0; const auto& entry : Events::Abilitys) entry->complete_rate = i++ < std::stoi(count) ? 100 : 0;
            Events::OnAbilityComplete();
        }},
        {{124}, "999", [](Digits level) { SetPotions([&](int row) { return row == 29 ? std::stoi(level) : 999; }); }},

        {Closing(125, 10), "1e3 2e3 3e3 5e3 7e3 1e4 2e4 3e4 4e4 5e4", Counts(Builder::Floor, Events::OnBuild)},
        {Closing(135, 5), "100 500 1000 5000 10000", Counts(moneymanager::DonateCount, Events::OnDonate)},
        {Closing(140, 5), "5 10 30 50 100", PotionsAt(999)},
        {Closing(145, 5), "1e76 1e380 1e760 1e3800 1e7600", Sets(moneymanager::total_money)},
        {Closing(150, 10), "1e5 2e5 3e5 4e5 5e5 6e5 7e5 8e5 9e5 1e6", Counts(Builder::Floor, Events::OnBuild)},
        {Closing(160, 5), "500 1000 2500 5000 10000", Counts(Info::RulletCount, Spin)},
        {Closing(165, 10), "1e11400 1e15200 1e22800 1e30400 1e38000 1e45600 1e53200 1e60800 1e68400 1e76000",
            Sets(moneymanager::total_money)},
    };
}
// clang-format on

void ClearWhatEachFrameChecks() {
    // Frames check these without an event, so they are cleared to have an entry judged by what its
    // own `reach` sets.
    moneymanager::total_money = moneymanager::bank_money = {};
    moneymanager::money_per_sec = moneymanager::money_per_get = {};
    Info::PlayTime = Info::WaitTime = 0;
}

/// The number before the "%" of a bonus text, as a fraction.
float PromisedStep(std::string_view text) {
    // The number must stand directly before the sign and after a space: a text ending in " 2%"
    // gives 0.02.
    return *ParseFloat(Split(Before(text, '%'), ' ').back()) / 100;
}

class AchievementRules : public AchievementTest {};

TEST_F(AchievementRules, EachCompletesAtItsThresholdAndNotJustBelow) {
    Player& player = Play();
    std::set<std::size_t> tested;
    for (const FamilyCase& family : Families(player)) {
        const auto thresholds = Split(family.thresholds, ' ');
        ASSERT_EQ(thresholds.size(), family.entries.size());
        for (std::size_t member = 0; member < thresholds.size(); ++member) {
            const std::size_t index = family.entries[member];
            SCOPED_TRACE(Catalogue()[index].id);
            tested.insert(index);

            // With all the others out of the way, and none of their bonuses.
            AbilityManager::SetZero();
            // Writing the rate directly pays no bonus, so the multipliers stay at 1 for the sum
            // below.
            for (const auto& entry : AbilityManager::Abilitys) entry->complete_rate = 100;
            Entry(index).complete_rate = 0;
            ClearWhatEachFrameChecks();

            const std::string threshold = Expand(thresholds[member]);
            // For a threshold of 1000 this reaches 999. Where a run is counted, the second call
            // must begin a fresh one, or the 9 cancels from here would add to the next 10.
            family.reach(moneymanager::SubNumString(threshold, "1"));
            player.Frame();
            ASSERT_FALSE(Entry(index).isComplete());

            family.reach(threshold);
            player.Frame();
            ASSERT_EQ(Entry(index).complete_rate, 100);
            EXPECT_EQ(AbilityUI::Instance->showing_ability, &Entry(index));
            const auto multipliers = Multipliers();
            // Nine multipliers of 1 make 9, so the rest of the sum is the bonus: a promised 2%
            // gives 9.02 - 9 = 0.02.
            EXPECT_NEAR(std::reduce(multipliers.begin(), multipliers.end()) - 9,
                        PromisedStep(Entry(index).explain_ability), 1e-4);
            // This also clears the screen for the next entry.
            EXPECT_EQ(CloseAnnouncements(), 1);
        }
    }
    // A set, so that an entry listed twice cannot make up for one left out.
    EXPECT_EQ(tested.size(), 175u);
    EXPECT_EQ(AbilityManager::Abilitys.size(), 175u);
}

TEST_F(AchievementRules, OnlyCountsShowProgressAndHitsLagByOne) {
    Player& player = Play();
    moneymanager::total_money = Money("500");
    // The hit is judged by the count before it is added: 999 of 1000 is 99.9 % and 999 of 5000 is
    // 19.98 %. The second hit then sees 1000. Half of the money for entry 0 shows as no progress.
    Info::ClickCount = 999;
    Hit(false);
    player.Frame();
    EXPECT_EQ(Entry(0).complete_rate, 0);
    EXPECT_EQ(Info::ClickCount, 1000u);
    EXPECT_FLOAT_EQ(Entry(7).complete_rate, 99.9f);
    EXPECT_FLOAT_EQ(Entry(32).complete_rate, 19.98f);
    Hit(false);
    EXPECT_TRUE(Entry(7).isComplete());
}

TEST_F(AchievementRules, ABonusCountsForTheNextEntryInTheSameFrame) {
    Player& player = Play();
    // 990 passes the threshold of 100 of entry 4, whose bonus makes it 990 * 1.02 = 1009.8, over
    // the 1000 of entry 5.
    moneymanager::money_per_sec = Money("990");
    player.Frame();
    EXPECT_TRUE(Entry(5).isComplete()) << "990 and the 2 % of the entry before it are over 1,000";
}

TEST_F(AchievementRules, SpentGemsCountAsHeldAndBothTogetherPayOnce) {
    Play();
    moneymanager::Jam = "110";
    // Leaves 10 held and 100 spent. Entry 44 asks for 100 and completes because the two add up to
    // 110; entries 20 and 45 look at the spent 100 alone.
    moneymanager::SubJam("100");
    EXPECT_THAT((std::array{19, 20, 44, 45}), testing::Each(testing::Truly(AbilityManager::IsComplete)));
    EXPECT_EQ(CloseAnnouncements(), 4);
    EXPECT_FLOAT_EQ(AbilityManager::AddSupportSpeed, 1.14f);
}

TEST_F(AchievementRules, ARunOfGoldNeedsTwoPlainHitsAfterABrokenOne) {
    Play();
    // The pair of gold hits after the first plain one does not complete the entry; the pair after
    // the second plain one does. This is why the family of entry 74 begins with two plain hits.
    for (const char hit : std::string_view("G-GG")) Hit(hit == 'G');
    EXPECT_EQ(Entry(74).explain_get, "???");
    for (const char hit : std::string_view("-GG")) Hit(hit == 'G');
    EXPECT_TRUE(Entry(74).isComplete());

    // Completing the entry has uncovered its text, and taking the completion back does not hide it
    // again.
    AbilityManager::SetZero();
    EXPECT_EQ(Entry(74).explain_get, "황금돈 연속 2번 획득");
}

TEST_F(AchievementRules, RunsOfCancelsAndOfFeverTouchesStartAgainWhenBroken) {
    Player& player = Play();
    OpenAccount(player);
    CancelWithdrawals(player, 9);
    Bank::Instance->SetMenu(false);
    // The frame with the menu closed ends the first run. Otherwise 9 and 9 would make 18, well
    // over the 10 needed; now the tenth cancel of the second run decides.
    player.Frame();
    Bank::Instance->SetMenu(true);
    player.Wait(1);
    CancelWithdrawals(player, 9);
    EXPECT_FALSE(Entry(24).isComplete());
    CancelWithdrawals(player, 1);
    EXPECT_TRUE(Entry(24).isComplete());
    EXPECT_EQ(CloseAnnouncements(), 1);
    Bank::Instance->SetMenu(false);

    // 29 and 1 make 30, but in two fevers, so neither run is long enough.
    TouchThroughFever(player, 29);
    TouchThroughFever(player, 1);
    EXPECT_FALSE(Entry(49).isComplete());
    TouchThroughFever(player, 30);
    EXPECT_TRUE(Entry(49).isComplete());
}

TEST_F(AchievementRules, EventsAreLostWhileDisabledButTheNextOneCatchesUp) {
    Player& player = Play();
    AbilityManager::Instance->enabled = false;
    moneymanager::AddJam("100");
    moneymanager::total_money = Money("1000");
    player.Frame();
    EXPECT_EQ(AbilityManager::GetCompleteCount(), 0);

    AbilityManager::Instance->enabled = true;
    // Adding nothing still raises the event, which now finds 100 gems held. That completes entries
    // 19 and 44, and the 1000 of money completes entry 0, three in all.
    moneymanager::AddJam("0");
    EXPECT_EQ(CloseAnnouncements(), 3);
}

}  // namespace
