/*
 * Builds the achievements from the catalogue, passes game events to the unfinished ones and adds
 * up the bonuses of the finished ones. An event goes from a static On method through Raise and
 * Dispatch to each entry's virtual handler, and Complete then announces, saves and rewards. Load
 * fills the list and restores the record before it publishes Instance, and Start then replays the
 * events that rest on counters. The list and the multipliers are static, so they are shared by
 * everything that asks.
 */
#include "achievements/ability_manager.h"

#include <algorithm>
#include <functional>

#include "achievements/ability_ui.h"
#include "achievements/catalogue.h"
#include "achievements/icon.h"
#include "achievements/rules.h"
#include "achievements/specials.h"
#include "shell/chosen_save.h"

std::vector<std::unique_ptr<AbilityManager::Ability>> AbilityManager::Abilitys;

namespace {

bool IsListening() {
    return AbilityManager::Instance && AbilityManager::Instance->enabled;
}

/// Hands an event to every entry that is still to be earned, in catalogue order.
template <class Handler>
void Dispatch(Handler handle) {
    if (!IsListening()) return;
    // Completeness is checked right before each call, so an entry that finished earlier in this
    // pass is skipped. Handlers must not add or remove entries, as that would invalidate the loop.
    for (const auto& ability : AbilityManager::Abilitys) {
        if (!ability->isComplete()) handle(*ability);
    }
}

template <auto kHandler, class... Arguments>
void Raise(const Arguments&... arguments) {
    // Invoking a pointer to a virtual member still reaches the subclass's override.
    Dispatch([&](AbilityManager::Ability& ability) { std::invoke(kHandler, ability, arguments...); });
}

}  // namespace

// The row is kept by reference and Tier computes with its address, so it must be an element of
// Catalogue() itself and not a copy.
AbilityManager::Ability::Ability(const CatalogueRow& row)
    : name(row.name),
      explain_get(row.explain_get),
      explain_ability(row.explain_ability),
      IconState(row.overlay),
      row_(row) {}

void AbilityManager::Ability::Complete() {
    // Set first, so that SaveData already records the entry as complete. Nothing here guards
    // against a second call, which would add the bonus again.
    complete_rate = kComplete;
    AbilityUI::Instance->SetAbilityAlarm(*this);
    SaveData();
    AddAbility();
}

void AbilityManager::Ability::LoadData(float rate) {
    complete_rate = rate;
    if (isComplete()) AddAbility();
}

// Steps add up rather than multiply: two entries with a step of 0.1 on the same multiplier make it
// 1.2, not 1.21.
void AbilityManager::Ability::AddAbility() {
    *row_.multiplier += row_.step;
}

std::size_t AbilityManager::Ability::Tier() const {
    // The row's index divided by 25: row 24 is in tier 0, row 25 in tier 1 and row 114 in tier 4.
    return static_cast<std::size_t>(&row_ - Catalogue().data()) / kTierSize;
}

void AbilityManager::Load() {
    Abilitys.clear();
    for (const CatalogueRow& row : Catalogue()) {
        Ability& ability = *Abilitys.emplace_back(MakeAbility(row));
        ability.Icon = AchievementIcon(ability.Tier(), ability.IconState);
    }

    LoadChosenSave(*this);
    slot_.emplace(Instance, this);
}

/// Catches up with the counters, which may have run ahead of the record.
void AbilityManager::Start() {
    OnJamGet();
    OnJamUse("");
    OnFriendOutrun();
    OnSurpportobjActive();
    OnSurpportobjGetmoney();
    OnTouch();
    OnFever();
    OnRullet(-1);
    OnBuild();
    OnDonate();
}

// clang-format off
void AbilityManager::Update() { Raise<&Ability::onUpdate>(); }
void AbilityManager::OnTouch() { Raise<&Ability::OnTouch>(); }
void AbilityManager::OnGoldMoney() { Raise<&Ability::OnGoldMoney>(); }
void AbilityManager::OnFever() { Raise<&Ability::OnFever>(); }
void AbilityManager::OnEndFever(const Money& gain) { Raise<&Ability::OnEndFever>(gain); }
void AbilityManager::OnInterest(const Money& interest) { Raise<&Ability::OnInterest>(interest); }
void AbilityManager::OnRullet(int slot) { Raise<&Ability::OnRullet>(slot); }
void AbilityManager::OnBuyItem() { Raise<&Ability::OnBuyItem>(); }
void AbilityManager::OnBuyMenu2(int wand_row) { Raise<&Ability::OnBuyMenu2>(wand_row); }
void AbilityManager::OnJamGet() { Raise<&Ability::OnJamGet>(); }
void AbilityManager::OnSurpportobjActive() { Raise<&Ability::OnSurpportobjActive>(); }
void AbilityManager::OnSurpportobjGetmoney() { Raise<&Ability::OnSurpportobjGetmoney>(); }
void AbilityManager::OnFriendOutrun() { Raise<&Ability::OnFriendOutrun>(); }
void AbilityManager::OnBuild() { Raise<&Ability::OnBuild>(); }
void AbilityManager::OnDonate() { Raise<&Ability::OnDonate>(); }
// clang-format on

void AbilityManager::OnJamUse(const std::string& gems) {
    // An entry that OnJamUse has just completed must not go on to OnJamGet, where it could
    // complete and collect its bonus twice.
    Dispatch([&](Ability& ability) {
        ability.OnJamUse(gems);
        // Gems that were spent count as gems held, too.
        if (!ability.isComplete()) ability.OnJamGet();
    });
}

void AbilityManager::OnWidthdrawCancle() {
    // This bypasses Dispatch, so the entry gets the event even when it is complete. The cast
    // throws if another type stands at that index.
    if (IsListening()) dynamic_cast<Special_Bronze&>(*Abilitys[kSpecialBronze]).OnWidthdrawCancle();
}

void AbilityManager::OnAbilityComplete() {
    if (IsListening()) dynamic_cast<Special_Platinum&>(*Abilitys[kSpecialPlatinum]).OnAbilityComplete();
}

bool AbilityManager::IsComplete(std::size_t index) {
    return index < Abilitys.size() && Abilitys[index]->isComplete();
}

int AbilityManager::GetCompleteCount() {
    return static_cast<int>(std::ranges::count_if(Abilitys, &Ability::isComplete));
}

void AbilityManager::SetZero() {
    // Loading 0 does not take a bonus back, so the multipliers are reset by hand below; a new one
    // has to be added there. Nothing is saved here.
    for (const auto& ability : Abilitys) ability->LoadData(0);
    AddFevermoney = AddFevergauge = AddMPS = AddMPG = 1;
    AddInterestTime = AddInterestMoney = AddGoldmoneyRate = AddSupportAlive = AddSupportSpeed = 1;
}
