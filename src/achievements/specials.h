#pragma once

#include "achievements/ability_manager.h"

class Bank;

/// An achievement whose condition is a secret until it is complete. Once told, it stays told, even after a rebirth.
class Special : public AbilityManager::Ability {
public:
    Special(const CatalogueRow& row, std::string_view hint) : Ability(row) { explain_get = hint; }
    void AddAbility() override;
};

/// Cancelling a withdrawal many times without leaving the account.
class Special_Bronze final : public Special {
public:
    explicit Special_Bronze(const CatalogueRow& row);
    void OnWidthdrawCancle();
    void onUpdate() override;

private:
    const Bank* _bank;
    int count = 0;
};

/// Touching the screen many times during one fever.
class Special_Silver final : public Special {
public:
    explicit Special_Silver(const CatalogueRow& row) : Special(row, "???") {}
    void OnFever() override { isFever = true; }
    void onUpdate() override;

private:
    bool isFever = false;
    int touch_count = 0;
};

/// Gold money twice in a row. After a single gold hit it takes two plain ones before a new run can begin.
class Special_Gold final : public Special {
public:
    explicit Special_Gold(const CatalogueRow& row) : Special(row, "???") {}
    void OnGoldMoney() override;
    void OnTouch() override;

private:
    /// What `gold_count` was at the last hit that changed it.
    int before_count = 0;
    int gold_count = 0;
};

/// Completing so many other achievements.
class Special_Platinum final : public Special {
public:
    explicit Special_Platinum(const CatalogueRow& row) : Special(row, "??") {}
    void OnAbilityComplete();
};

/// The legendary potion at its highest level.
class Special_Dia final : public Special {
public:
    explicit Special_Dia(const CatalogueRow& row) : Special(row, "??") {}
    void OnBuyItem() override;
};
