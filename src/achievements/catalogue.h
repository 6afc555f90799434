#pragma once

#include <span>
#include <string_view>

/// Entries of one family share their rule (see rules.cpp) and differ in their threshold.
enum class Family {
    // Wealth.
    Totalmoney,
    End_OverUp,
    MPS,
    MPG,
    // The shops.
    Buymenu1,
    Buymenu2,
    BuyCount,
    HundredPotion,
    End_MaxPotion,
    // The building and the bank.
    End_Build,
    BankMoney,
    BankInterest,
    // Play.
    TouchCount,
    GoldMoney,
    FeverCount,
    FeverMoney,
    PlayTime,
    NoTouch,
    // Friends.
    FingerActive,
    FingerMoney,
    FriendOutrun,
    End_DonateCount,
    // The roulette and gems.
    RulletCount,
    RulletBest,
    End_Rullet,
    JamCount,
    JamUse,
    // The secret ones, each a family of its own.
    Special_Bronze,
    Special_Silver,
    Special_Gold,
    Special_Platinum,
    Special_Dia,
};

/// A count or a shop row; with `zeros`, an amount: {5, 10} is 5 × 10^10.
struct Threshold {
    int number;
    int zeros = 0;
};

/// All that is fixed about one achievement.
struct CatalogueRow {
    /// What developers call it. The record knows it by its place alone.
    std::string_view id;
    Family family;
    Threshold threshold;
    /// Completing it adds `step` to this multiplier of the AbilityManager.
    float* multiplier;
    float step;
    std::string_view overlay;
    std::string_view name;
    std::string_view explain_get;
    std::string_view explain_ability;
};

/// The order is that of the saved record, so rows may only ever be appended.
std::span<const CatalogueRow> Catalogue();
