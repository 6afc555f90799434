/*
 * Holds the rules of the secret achievements, which keep counters of their own between events
 * where the others read the game's totals. The per-frame handlers also clear counters when the
 * situation they belong to ends.
 */
#include "achievements/specials.h"

#include "achievements/catalogue.h"
#include "bonusgames/bank/bank.h"
#include "economy/moneymanager.h"
#include "engine/input.h"
#include "mainscreen/ingame_ui.h"

void Special::AddAbility() {
    Ability::AddAbility();
    // DrawCard prints explain_get as the unlock condition, so from here on the card shows the
    // row's real text.
    explain_get = row_.explain_get;
}

Special_Bronze::Special_Bronze(const CatalogueRow& row) : Special(row, "???"), _bank(Bank::Instance) {}

void Special_Bronze::OnWidthdrawCancle() {
    if (!isComplete() && ++count == row_.threshold.number) Complete();
}

void Special_Bronze::onUpdate() {
    const bool is_at_account = _bank->isShow && _bank->IsStandardViewShown() && !moneymanager::bank_money.IsZero();
    // A single frame away from the account view, or with an empty account, starts the count over.
    if (!is_at_account) count = 0;
}

void Special_Silver::onUpdate() {
    if (!isFever) return;
    if (ingameUI::Instance->mState != ingameUI::MenuState::Fever) {
        isFever = false;
        touch_count = 0;
        return;
    }
    if (Input::Pressed()) ++touch_count;
    if (touch_count >= row_.threshold.number) Complete();
}

void Special_Gold::OnGoldMoney() {
    if (++gold_count >= row_.threshold.number) Complete();
}

void Special_Gold::OnTouch() {
    // Two gold events, each followed by a touch, leave both counters at 2. Another touch without
    // gold finds them equal and clears gold_count.
    if (before_count == gold_count) {
        gold_count = 0;
    } else {
        before_count = gold_count;
    }
}

void Special_Platinum::OnAbilityComplete() {
    // The count stays at or above the threshold afterwards, so without the isComplete test later
    // completions would complete this entry again.
    if (!isComplete() && AbilityManager::GetCompleteCount() >= row_.threshold.number) Complete();
}

void Special_Dia::OnBuyItem() {
    constexpr std::size_t kLegendaryPotion = 29;
    if (moneymanager::Menu1_Nodes.at(kLegendaryPotion).level == row_.threshold.number) Complete();
}
