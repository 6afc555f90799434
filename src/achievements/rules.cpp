/*
 * Turns catalogue rows into achievements that judge themselves. MakeAbility picks a class by the
 * row's family and, for the counting and amount rules, hands it a trigger and a function that
 * reads the game's state. When an event arrives, Watcher compares it with the trigger and lets
 * Check read that state and compare it with the row's threshold. Rules that need the event's own
 * argument derive from Ability directly. Whatever the route, a rule that is met ends in
 * Complete().
 */
#include "achievements/rules.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "achievements/catalogue.h"
#include "achievements/specials.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/play_info_manager.h"

namespace {

using Ability = AbilityManager::Ability;

Money AmountOf(Threshold threshold) {
    // Money is given its leading digits and its full number of digits. {5, 10} becomes "5" with 1
    // + 10 = 11 digits, and {25, 3} becomes "25" with 5, which is 25000.
    const std::string digits = std::to_string(threshold.number);
    return {digits, static_cast<int>(digits.size()) + threshold.zeros};
}

// The kinds of rule.

enum class On {
    Frame,
    Touch,
    Fever,
    GoldMoney,
    Rullet,
    BuyItem,
    JamGet,
    JamUse,
    Finger,
    Earning,
    Outrun,
    Build,
    Donate
};

/// Looks at the state of the game each time that one kind of event arrives.
class Watcher : public Ability {
public:
    // Each entry listens to a single trigger. The handlers below are final, so a derived kind
    // supplies only Check; a new trigger needs a value in On and a handler that passes it to Hear.
    Watcher(const CatalogueRow& row, On trigger) : Ability(row), trigger_(trigger) {}

    void onUpdate() final { Hear(On::Frame); }
    void OnTouch() final { Hear(On::Touch); }
    void OnFever() final { Hear(On::Fever); }
    void OnGoldMoney() final { Hear(On::GoldMoney); }
    void OnRullet(int /*slot*/) final { Hear(On::Rullet); }
    void OnBuyItem() final { Hear(On::BuyItem); }
    void OnJamGet() final { Hear(On::JamGet); }
    void OnJamUse(const std::string& /*gems*/) final { Hear(On::JamUse); }
    void OnSurpportobjActive() final { Hear(On::Finger); }
    void OnSurpportobjGetmoney() final { Hear(On::Earning); }
    void OnFriendOutrun() final { Hear(On::Outrun); }
    void OnBuild() final { Hear(On::Build); }
    void OnDonate() final { Hear(On::Donate); }

private:
    virtual void Check() = 0;
    void Hear(On event) {
        if (event == trigger_) Check();
    }

    On trigger_;
};

/// A count reaches the threshold. This is the only kind that shows its progress.
class CountReached final : public Watcher {
public:
    CountReached(const CatalogueRow& row, On trigger, float (*count)()) : Watcher(row, trigger), count_(count) {}

private:
    // Single precision tells n - 1 from n for every threshold below 2^24.
    void Check() override {
        // The rate is worked out afresh from the counter, not added up, so it falls if the counter
        // falls. 30 of a threshold of 120 is a quarter of kComplete. The threshold's number must
        // be above 0, as it is the divisor, and its zeros play no part here.
        complete_rate = count_() / static_cast<float>(row_.threshold.number) * kComplete;
        if (isComplete()) Complete();
    }

    float (*count_)();
};

/// An amount reaches the threshold.
class AmountReached final : public Watcher {
public:
    AmountReached(const CatalogueRow& row, On trigger, Money (*amount)()) : Watcher(row, trigger), amount_(amount) {}

private:
    void Check() override {
        // Leaves complete_rate alone until the goal is met, so an amount shows no partial
        // progress.
        if (amount_() >= goal_) Complete();
    }

    Money (*amount_)();
    // Worked out once per entry. The base class is constructed before this initializer runs, so
    // row_ can already be read.
    Money goal_ = AmountOf(row_.threshold);
};

/// One fever brings the amount.
class FeverGain final : public Ability {
public:
    using Ability::Ability;
    void OnEndFever(const Money& gain) override {
        // Only this one gain is compared; smaller ones are not added up from fever to fever.
        if (gain >= goal_) Complete();
    }

private:
    Money goal_ = AmountOf(row_.threshold);
};

/// One withdrawal brings the amount in interest.
class InterestGain final : public Ability {
public:
    using Ability::Ability;
    void OnInterest(const Money& interest) override {
        if (interest >= goal_) Complete();
    }

private:
    Money goal_ = AmountOf(row_.threshold);
};

/// The potion of exactly this row is owned.
class PotionBought final : public Ability {
public:
    using Ability::Ability;
    void OnBuyItem() override {
        // The threshold is an index into Menu1_Nodes, counted from 0, and at() throws if the
        // catalogue names a row that is not there.
        if (moneymanager::Menu1_Nodes.at(static_cast<std::size_t>(row_.threshold.number)).level > 0) Complete();
    }
};

/// Any character gets the wand of this row or a better one.
class WandBought final : public Ability {
public:
    using Ability::Ability;
    void OnBuyMenu2(int wand_row) override {
        // With a threshold of 3, wand rows 3 and 4 complete the entry and row 2 does not.
        if (wand_row >= row_.threshold.number) Complete();
    }
};

// What the rules look at.

template <const auto& kCounter>
float Counter() {
    // The counter is a template argument because the rules store plain function pointers, which
    // cannot carry a captured reference.
    return static_cast<float>(kCounter);
}

template <int kLevel>
float PotionsAtLevel() {
    // Higher levels count too: at kLevel = 100, potions at levels 99, 100 and 250 make 2. The
    // catalogue's threshold is the number of such potions, not their level.
    const auto has_level = [](const Price_Node& potion) { return potion.level >= kLevel; };
    return static_cast<float>(std::ranges::count_if(moneymanager::Menu1_Nodes, has_level));
}

float GemsSpent() {
    const std::string& digits = PlayInfoManager::UseJamCount;
    // The total is kept as text. Text that is not digits counts as 0, while digits that ParseFloat
    // yields no value for count as the largest float, so that they pass a threshold instead of
    // failing it.
    return IsDigits(digits) ? ParseFloat(digits).value_or(std::numeric_limits<float>::max()) : 0;
}

Money GemsHeldOrSpent() {
    // The larger of the two, not their sum: 30 held and 50 spent give 50.
    return std::max(Money(moneymanager::Jam), Money(PlayInfoManager::UseJamCount));
}

template <const Money& kAmount>
Money Amount() {
    return kAmount;
}

/// A rate that is worked out once a frame for all the entries that watch it, and again when one of them has
/// completed and so raised its bonus.
template <Money (*kWorkOut)(), const float& kBonus>
Money Rate() {
    // Each instantiation has its own pair of statics, so the two rates in MakeAbility do not
    // overwrite each other.
    static std::pair<std::uint64_t, float> known_for;
    static Money rate;
    const std::pair now{Time::Frame(), kBonus};
    // Stores the new key and compares the old one in a single step. If the bonus goes from 1.0 to
    // 1.1 within a frame, the keys differ and the next reader works the rate out again.
    if (std::exchange(known_for, now) != now) rate = kWorkOut();
    return rate;
}

}  // namespace

std::unique_ptr<Ability> MakeAbility(const CatalogueRow& row) {
    const auto count = [&](On trigger, float (*read)()) { return std::make_unique<CountReached>(row, trigger, read); };
    const auto amount = [&](On trigger, Money (*read)()) {
        return std::make_unique<AmountReached>(row, trigger, read);
    };

    // There is no default, so a compiler that warns about unhandled enumerators can point out a
    // new family without a rule. A value that matches no case reaches the throw below.
    switch (row.family) {
        using enum Family;
        case Totalmoney:
        case End_OverUp: return amount(On::Frame, Amount<moneymanager::total_money>);
        case MPS: return amount(On::Frame, Rate<moneymanager::GetMPS, AbilityManager::AddMPS>);
        case MPG: return amount(On::Frame, Rate<charactercontrol::GetTotalMPG, AbilityManager::AddMPG>);

        case Buymenu1: return std::make_unique<PotionBought>(row);
        case Buymenu2: return std::make_unique<WandBought>(row);
        case BuyCount: return count(On::BuyItem, Counter<PlayInfoManager::BuyCount>);
        case HundredPotion: return count(On::BuyItem, PotionsAtLevel<100>);
        case End_MaxPotion: return count(On::BuyItem, PotionsAtLevel<999>);

        case End_Build: return count(On::Build, Counter<Builder::Floor>);
        case BankMoney: return amount(On::Frame, Amount<moneymanager::bank_money>);
        case BankInterest: return std::make_unique<InterestGain>(row);

        case TouchCount: return count(On::Touch, Counter<PlayInfoManager::ClickCount>);
        case GoldMoney: return count(On::GoldMoney, Counter<PlayInfoManager::GoldCount>);
        case FeverCount: return count(On::Fever, Counter<PlayInfoManager::FeverCount>);
        case FeverMoney: return std::make_unique<FeverGain>(row);
        case PlayTime: return count(On::Frame, Counter<PlayInfoManager::PlayTime>);
        case NoTouch: return count(On::Frame, Counter<PlayInfoManager::WaitTime>);

        case FingerActive: return count(On::Finger, Counter<PlayInfoManager::FingerCount>);
        case FingerMoney: return amount(On::Earning, Amount<SupportObjManager::TotalMoney_bySupport>);
        case FriendOutrun: return count(On::Outrun, Counter<PlayInfoManager::OutrunCount>);
        case End_DonateCount: return count(On::Donate, Counter<moneymanager::DonateCount>);

        case RulletCount:
        case End_Rullet: return count(On::Rullet, Counter<PlayInfoManager::RulletCount>);
        case RulletBest: return count(On::Rullet, Counter<PlayInfoManager::RulletBestCount>);
        case JamCount: return amount(On::JamGet, GemsHeldOrSpent);
        case JamUse: return count(On::JamUse, GemsSpent);

        // The leading :: is needed: using enum brings in enumerators with the same names, which
        // would hide the classes.
        case Special_Bronze: return std::make_unique<::Special_Bronze>(row);
        case Special_Silver: return std::make_unique<::Special_Silver>(row);
        case Special_Gold: return std::make_unique<::Special_Gold>(row);
        case Special_Platinum: return std::make_unique<::Special_Platinum>(row);
        case Special_Dia: return std::make_unique<::Special_Dia>(row);
    }
    throw std::logic_error("an achievement has no rule");
}
