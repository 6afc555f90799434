/*
 * Credits the prizes of the games and returns the figures for their popups. Money and income
 * payments read the old value before they change it, then trigger the bonus effect and report the
 * rate to the rank war.
 */
#include "bonusgames/minigames/minigame_payout.h"

#include <fmt/core.h>

#include "bonusgames/roulette/bonus_flash.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "shell/play_info_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr std::string_view kBestRecordPasses = "3";

}  // namespace

std::string Multiplied::ToText() const {
    return fmt::format("{} * {} = {}", before.ToWon(), Grouped(rate), result.ToWon());
}

Multiplied PayMoneyReward(int rate) {
    const Money wallet = moneymanager::GetMoney();
    const Money amount = wallet * static_cast<float>(rate);
    moneymanager::AddMoney(amount);
    ingameUI::Instance->Rullet_TotalMoney_Bonus->RulletBonus();
    RankWarInfoManager::AddBonunsStackMoney(static_cast<float>(rate));
    // The result is the amount added, not the new wallet: 100 at rate 1,000 adds 100,000 and
    // leaves 100,100.
    return {wallet, rate, amount};
}

Multiplied PayIncomeReward(int rate) {
    const Money before = moneymanager::GetMPS();
    // The root income already counts once, so it is added rate - 1 times more: 100 at rate 5 gains
    // 400 and reaches 500.
    moneymanager::AddMPS(moneymanager::GetRootMPS() * static_cast<float>(rate - 1));
    ingameUI::Instance->Rullet_MPS_Bonus->RulletBonus();
    RankWarInfoManager::AddBonunsStackMPS(static_cast<float>(rate));
    return {before, rate, moneymanager::GetMPS()};
}

void PayBestRecordBonus(std::uint32_t& bonuses_left) {
    if (bonuses_left == 0) return;
    // The zero check above keeps this unsigned count from wrapping.
    --bonuses_left;
    PlayInfoManager::AddPasses(kBestRecordPasses);

    const std::string notice =
        bonuses_left == 0
            ? "최고기록 달성으로 미니게임 이용권 3개를 지급합니다! 오늘은 더이상 최고기록 보상을 받을 수 없습니다."
            : fmt::format(
                  "최고기록 달성으로 미니게임 이용권 3개를 지급합니다! "
                  "최고기록 보상은 앞으로 {}번 더 받을 수 있습니다.",
                  bonuses_left);
    ingameUI::Instance->SetJamUsePopup([] {}, "", notice, false);
}

std::string Grouped(std::int64_t number) {
    return moneymanager::NumToMoney(std::to_string(number));
}
