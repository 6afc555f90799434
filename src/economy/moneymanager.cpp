// The wallet, the rates and the resets.

#include "economy/moneymanager.h"

#include <limits>

#include "achievements/ability_manager.h"
#include "economy/counter.h"
#include "economy/digit_string.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/fever_timing.h"
#include "shell/play_info_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr float kTapWindowSeconds = 1;

}  // namespace

void moneymanager::Update() {
    if (addmps_by_click_timer == kNoTapWindow) return;
    // Stopping at zero matters because a long frame could otherwise land exactly on -1, which
    // means that no window is open, and the old rate would stay on show.
    addmps_by_click_timer = std::clamp(addmps_by_click_timer - Time::Delta(), 0.f, kTapWindowSeconds);
    if (addmps_by_click_timer > 0) return;

    // The taps of the finished window set the rate shown during the next: three counted taps show
    // three touches' income. A window without taps sets the rate to zero and closes. The counter
    // is cleared last because both lines before need it.
    addmps_by_click = charactercontrol::GetTotalMPG() * static_cast<float>(addmps_by_click_counter);
    addmps_by_click_timer = addmps_by_click_counter > 0 ? kTapWindowSeconds : kNoTapWindow;
    addmps_by_click_counter = 0;
}

void moneymanager::AddMoney(Money amount) {
    total_money.AddMoney(amount);
    RankWarInfoManager::Today_GetMoney.AddMoney(amount);
}

void moneymanager::AddJam(std::string_view digits) {
    Jam = AddNumString(Jam, NormalDigits(digits));
    AbilityManager::OnJamGet();
}

// Check HasJam first: the usage counts below go up even when SubNumString leaves Jam unchanged.
void moneymanager::SubJam(std::string_view digits) {
    const std::string gems(digits);  // The argument may be a view of Jam.
    Jam = SubNumString(Jam, gems);
    PlayInfoManager::UseJamCount = AddNumString(PlayInfoManager::UseJamCount, gems);
    AbilityManager::OnJamUse(gems);
    // An amount that cannot be parsed as an integer counts as the largest int.
    CountUp(RankWarInfoManager::Today_UseJam,
            ParseInteger(NormalDigits(gems)).value_or(std::numeric_limits<int>::max()));
}

Money moneymanager::GetMPS() {
    return money_per_sec * AbilityManager::AddMPS;
}

Money moneymanager::GetNowMPS() {
    return GetMPS() + addmps_by_click + addmps_by_fever;
}

void moneymanager::SetMPS() {
    // Starting from zero makes repeated calls harmless, but it also discards whatever AddMPS added
    // that the levels do not account for.
    money_per_sec = {};
    for (Price_Node& potion : Menu1_Nodes) {
        potion.SetLevel(potion.level, true);
        // Level by level, as they were bought: a product would truncate differently.
        Money income;
        for (int level = 0; level < potion.level; ++level) income.AddMoney(potion.state);
        money_per_sec.AddMoney(income);
    }
}

// The first tap opens the window and shows one touch's income at once without being counted. Later
// taps only raise the counter, which Update turns into the next rate.
void moneymanager::AddMPS_By_Click_Start() {
    if (addmps_by_click_timer == kNoTapWindow) {
        addmps_by_click_timer = kTapWindowSeconds;
        addmps_by_click = charactercontrol::GetTotalMPG();
    } else {
        CountUp(addmps_by_click_counter);
    }
}

void moneymanager::AddMps_Fever_Start() {
    // Computed once, so a change in GetMPS during the fever does not alter the bonus.
    addmps_by_fever =
        GetMPS() * (AbilityManager::AddFevermoney * kFeverIncomeSeconds / kFeverPayments / kFeverPaymentSeconds);
}

void moneymanager::SetMPG() {
    if (Menu2_Nodes.empty()) return;
    // Stops at the first gap, so wands must be owned in row order: levels 5, 3, 0 select row 1. If
    // the selected wand has level 0, money_per_get stays as it was.
    std::size_t row = 0;
    while (row + 1 < Menu2_Nodes.size() && Menu2_Nodes[row + 1].level != 0) ++row;

    const Price_Node& wand = Menu2_Nodes[row];
    if (wand.level > 0) money_per_get = wand.PerTouchAt(wand.level);
}

int moneymanager::GetScore() {
    return Builder::Floor;
}

void moneymanager::SetZero() {
    // The full clear comes first, then the wand prices, and the two rates last because they are
    // derived from the nodes.
    SetZeroBack();
    Jam = "0";
    for (Price_Node& wand : Menu2_Nodes) wand.SetPriceByLevel(false);
    SetMPG();
    SetMPS();
}

void moneymanager::SetZeroForRankWar() {
    // A copy is needed because SetZero overwrites Jam.
    const std::string gems = Jam;
    SetZero();
    Jam = gems;
}

void moneymanager::SetZeroBack() {
    total_money = money_per_sec = money_per_get = bank_money = bank_max_money = DonateMoney = {};
    // Empty differs from "0": HasJam is then false even for an amount of "0".
    Jam.clear();
    for (Price_Node& potion : Menu1_Nodes) potion.SetZero();
    for (Price_Node& wand : Menu2_Nodes) wand.SetZero();

    PassTutorial = PassTutorial_Bank = PassTutorial_Fever = PassTutorial_Rate = false;
    bank_deposit_time = LastPlay = DonateTime = LastNoticeTime = DateTime::Min();
    RulletAdTime = RulletVIPAdTime = AbilitySlotAdTime = DateTime::Min();
    DonateCount = isReciveCrossPromotionGetReward = Field17_Level = AprilFool_Node.level = 0;
    DailyGiftLevel = -1;
}
