// Buying potions, wands and gem items.

#include <array>

#include "achievements/ability_manager.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/analytics_manager.h"
#include "shell/play_info_manager.h"

namespace {

void AnnouncePurchase(const Price_Node& item, const Picture& icon) {
    ingameUI::Instance->SetMessage(item.name + "구입!", icon);
}

/// A pack never takes a potion to its last level.
bool HasRoomFor(const Price_Node& potion, bool pack) {
    // At level 988 a last pack still fits, up to 998; from 989 on only single levels do, up to
    // 999.
    return potion.level + (pack ? Price_Node::kPackSize : 0) < Price_Node::kMaxPotionLevel;
}

bool CanAffordPotion(int row, bool pack) {
    return moneymanager::GetMoney() >= moneymanager::PotionCost(row, pack);
}

void SellPotion(int row, bool pack) {
    Price_Node& potion = moneymanager::Menu1_Nodes.at(row);
    // Paid first, because the loop below changes the price that PotionCost reads.
    moneymanager::SubMoney(moneymanager::PotionCost(row, pack));
    for (int left = pack ? Price_Node::kPackSize : 1; left > 0; --left) {
        // The same limit as in SetPriceByLevel, so buying step by step leads to the price that
        // SetLevel would give. Reaching level 70 raises it for the last time.
        if (++potion.level <= Price_Node::kLastGrowingPotionLevel) potion.SetPriceOnce(true);
        moneymanager::AddMPS(potion.state);
    }
    potion.SetPrice10();
    // A pack counts as one purchase.
    CountUp(PlayInfoManager::BuyCount);
}

// Takes no money, so that Menu2LevelUp can give levels away; BuyMenu2 pays before it calls this.
void RaiseWand(Price_Node& wand) {
    ++wand.level;
    wand.SetPriceOnce(false);
    moneymanager::SetMPG();
}

void FillSupportObjects() {
    // The count ends the loop even if isMaxActive never turns true.
    for (int added = 0; added < SupportObjManager::maxcount && !SupportObjManager::isMaxActive(); ++added) {
        SupportObjManager::AddSupportObj(Clock::Now());
    }
}

// What a gem item does once it is paid. The money effects add to the balance rather than set it,
// so making it a thousandfold adds 999 times the money.
struct GemEffect {
    void (*apply)();
    const char* message;
    void (*report)();
};

// An item number, compared before kFirstGemItem is taken off. It must keep matching the place of
// FillSupportObjects in kGemEffects.
constexpr int kFingerItem = 13;

/// In the order of Menu3_Nodes.
constexpr std::array kGemEffects{
    GemEffect{[] { moneymanager::AddMoney(moneymanager::GetMoney()); }, "보유금이 2배!!",
              AnalyticsManager::onBuyMenu3_DoubleCash},
    GemEffect{[] { moneymanager::AddMoney(moneymanager::GetMoney() * 999); }, "보유금이 1000배!!!",
              AnalyticsManager::onBuyMenu3_ThousandCash},
    GemEffect{[] { moneymanager::AddMPS(moneymanager::GetRootMPS()); }, "초당 증가금 2배!!",
              AnalyticsManager::onBuyMenu3_DoublePotion},
    GemEffect{[] { moneymanager::AddMoney(moneymanager::GetRootMPS() * moneymanager::kMoneyBombSeconds); },
              "초당 증가금의\n10800배의 돈폭탄!!", AnalyticsManager::onBuyMenu3_MoneyBomb},
    GemEffect{FillSupportObjects, "손가락 최대치 활성화!", AnalyticsManager::onBuyMenu3_FingerActive},
};

}  // namespace

// The check and the payment both go through here, so the bonus factor applies to both alike.
Money moneymanager::PotionCost(int row, bool ten_levels) {
    const Price_Node& potion = Menu1_Nodes.at(row);
    return (ten_levels ? potion.price_10 : potion.price) * charactercontrol::GetSubBuyPostionBonus();
}

Money moneymanager::WandCost(int row) {
    return Menu2_Nodes.at(row).price * charactercontrol::GetSubBuyRodBonus();
}

void moneymanager::BuyMenu1(int row, bool ten_levels) {
    if (!CanAffordPotion(row, ten_levels)) return Refuse(kShortOfMoney);
    if (HasRoomFor(Menu1_Nodes[row], ten_levels)) {
        SellPotion(row, ten_levels);
        AnnouncePurchase(Menu1_Nodes[row], ingameUI::GetMenu1Icon(row));
    }
    SaveDate();
}

void moneymanager::BuyMenu1Infinity(int row) {
    const Price_Node& potion = Menu1_Nodes.at(row);
    const int level_before = potion.level;
    while (HasRoomFor(potion, false)) {
        const bool pack = HasRoomFor(potion, true);
        if (!CanAffordPotion(row, pack)) break;
        SellPotion(row, pack);
    }
    if (potion.level == level_before) return Refuse(kShortOfMoney);
    AnnouncePurchase(potion, ingameUI::GetMenu1Icon(row));
}

void moneymanager::BuyMenu2(int row) {
    Price_Node& wand = Menu2_Nodes.at(row);
    if (row > 0 && Menu2_Nodes[row - 1].level != Price_Node::kMaxWandLevel) {
        return Refuse(kEarlierWandFirst);
    }
    // Kept from before RaiseWand, which doubles the price for the next level.
    const Money cost = WandCost(row);
    if (total_money < cost) return Refuse(kShortOfMoney);

    if (wand.level < Price_Node::kMaxWandLevel) {
        SubMoney(cost);
        RaiseWand(wand);
        AnnouncePurchase(wand, ingameUI::GetMenu2Icon(row));
        CountUp(PlayInfoManager::BuyCount);
        AbilityManager::OnBuyMenu2(row);
    }
    SaveDate();
}

// Raises the best owned wand until it is full and then the next one: three levels given to wand 4
// at level 2 take it to 3 and wand 5 to 2. True means that a level was left over with no wand to
// take it.
bool moneymanager::Menu2LevelUp(int levels) {
    for (; levels > 0; --levels) {
        if (isMaxUpgradeItem2()) return true;
        const int best = GetMaxItem2();
        // best + 1 exists whenever it is used, since a full last wand has already returned true
        // above.
        RaiseWand(Menu2_Nodes.at(best).level < Price_Node::kMaxWandLevel ? Menu2_Nodes[best] : Menu2_Nodes[best + 1]);
        charactercontrol::Instance->SetRod();
    }
    return false;
}

void moneymanager::BuyMenu3(int item_number) {
    // Declared first, so it ends after SaveDate, and the saves written during the purchase reach
    // the disk together.
    const SaveFile::Batch batch;
    const std::string price = Menu3_Nodes.at(item_number - kFirstGemItem).price.number();
    if (item_number == kFingerItem && SupportObjManager::isMaxActive()) {
        Refuse("이미 손가락이 최대치입니다.");
    } else if (!HasJam(price)) {
        Refuse("보석이 부족합니다.");
    } else {
        const GemEffect& effect = kGemEffects[item_number - kFirstGemItem];
        SubJam(price);
        effect.apply();
        ingameUI::Instance->SetMessage(effect.message, ingameUI::GetMenu3Icon(item_number));
        effect.report();
    }
    SaveDate();
}

// Searched from the end, because potions may be bought with gaps between them. Row 0 is also the
// answer when none is owned.
int moneymanager::GetMaxItem1() {
    for (int row = static_cast<int>(Menu1_Nodes.size()) - 1; row > 0; --row) {
        if (Menu1_Nodes[row].level > 0) return row;
    }
    return 0;
}

int moneymanager::GetMaxItem2() {
    // Wands are bought in order, so the best one stands just before the first at level 0. If none
    // is at 0, the search ends past the last row, which makes the last row the best.
    const auto first_unowned = std::ranges::find(Menu2_Nodes, 0, &Price_Node::level);
    return std::max(static_cast<int>(first_unowned - Menu2_Nodes.begin()) - 1, 0);
}

bool moneymanager::isMaxUpgradeItem2() {
    return !Menu2_Nodes.empty() && Menu2_Nodes.back().level == Price_Node::kMaxWandLevel &&
           GetMaxItem2() == kWandCount - 1;
}
