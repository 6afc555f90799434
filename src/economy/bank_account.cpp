// The arithmetic of the bank account. The bank panel decides when it is used.

#include "achievements/ability_manager.h"
#include "bonusgames/bank/bank.h"
#include "economy/moneymanager.h"

namespace {

constexpr int kNormalRate = 1;
constexpr int kVipRate = 2;
constexpr int kStockRate = -1;

// The least ratio of cap to deposit that marks each kind.
constexpr float kVipCapRatio = 5;
constexpr float kStockCapRatio = 100;

constexpr float kOnePercent = 0.01f;

}  // namespace

void moneymanager::DepositMoney(Money amount, float cap_multiplier, DateTime server_now) {
    bank_money.AddMoney(amount);
    bank_max_money = bank_money * cap_multiplier;
    total_money.SubMoney(amount);
    if (bank_deposit_time == DateTime::Min()) bank_deposit_time = server_now;
}

void moneymanager::Withdraw(Money amount) {
    total_money.AddMoney(amount);  // The player's own money coming back is no gain to the ranking war.
    bank_money = bank_max_money = {};
    bank_deposit_time = DateTime::Min();
}

int moneymanager::GetInterestRate() {
    if (bank_money.IsZero()) return kNormalRate;
    if (bank_max_money >= bank_money * kStockCapRatio) return kStockRate;
    return bank_max_money >= bank_money * kVipCapRatio ? kVipRate : kNormalRate;
}

Money moneymanager::GetInterest(Money amount, float bonus_rate) {
    const float percent = (static_cast<float>(GetInterestRate()) + bonus_rate) * AbilityManager::AddInterestMoney;
    return amount * kOnePercent * percent;
}

DateTime moneymanager::GetInterestTime(DateTime time) {
    return time.AddSeconds(Bank::GetInterestSeconds() / AbilityManager::AddInterestTime);
}
