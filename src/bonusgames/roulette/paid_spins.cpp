// The normal, VIP and point roulettes, from the payment to the prize.

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "bonusgames/roulette/bonus_flash.h"
#include "bonusgames/roulette/prize_payout.h"
#include "bonusgames/roulette/prize_tables.h"
#include "bonusgames/roulette/roulette_board.h"
#include "economy/moneymanager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "shell/analytics_manager.h"
#include "shell/network_constant.h"
#include "shell/play_info_manager.h"
#include "shell/theme.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

/// Where the gem shop opens for a player who is short of gems.
constexpr float kGemShopScroll = -570;

/// Takes the gems and marks the roulette busy, or sends the player to the gem shop.
bool PayForSpin(ingameUI& ui, std::string_view price) {
    if (!moneymanager::HasJam(price)) {
        ui.OpenMenu3();
        ui.menu3.JumpTo(kGemShopScroll);
        ui.SetReadyRullet(false);
        Refuse(kShortOfGems);
        return false;
    }
    // The busy flag goes up together with the payment, so the buttons are dead before the wheel
    // starts to turn.
    ui.isrullet_on = true;
    moneymanager::SubJam(price);
    return true;
}

/// The amount that a prize multiplies, as the player sees it.
Money ShownAmount(const Prize& prize) {
    return prize.kind == Prize::IncomeTimes ? moneymanager::GetMPS() : moneymanager::GetMoney();
}

// Adds one share less than the factor, since the player already holds the first: 500 times 10 adds
// 4500 and makes 5000. Wand levels pass through untouched.
void Multiply(const Prize& prize) {
    if (prize.kind == Prize::MoneyTimes) moneymanager::AddMoney(moneymanager::GetMoney() * (prize.amount - 1));
    if (prize.kind == Prize::IncomeTimes) moneymanager::AddMPS(moneymanager::GetRootMPS() * (prize.amount - 1));
}

// `before` has to be read ahead of Multiply, because the result on the last line is read afresh
// here.
void AnnounceMultiplied(ingameUI& ui, const Prize& prize, Money before) {
    ui.SetMessage(fmt::format("{}\n\n{} * {}배\n = {}", prize.text, before.ToWon(), prize.AmountText(),
                              ShownAmount(prize).ToWon()));
    const bool income = prize.kind == Prize::IncomeTimes;
    (income ? ui.Rullet_MPS_Bonus : ui.Rullet_TotalMoney_Bonus)->RulletBonus();
    if (NetworkConstant::isRankWarScene()) {
        (income ? RankWarInfoManager::AddBonunsStackMPS : RankWarInfoManager::AddBonunsStackMoney)(prize.amount);
    }
}

/// A spin of the normal or the VIP wheel.
Routine MultiplyingSpin(ingameUI& ui, PrizeSource source) {
    const bool vip_wheel = source == PrizeSource::VIP;
    // A player who is no VIP counts as level 0. Passing on a VIP_Level of -1 would make each top
    // band 2.25 narrower.
    const float top_band = TopBand(charactercontrol::GetSubRulletResultBonus(), ui.IsVIPUser ? ui.VIP_Level : 0);
    const Slots<Prize> slots = vip_wheel ? VIPSlots(top_band) : NormalSlots(top_band);
    // The draw runs to the end of the last band, not to 100, so wider top bands lower the chance
    // of the other six slots instead of cutting any of them off.
    const Slot<Prize> slot = SlotFor(slots, Random::Between(0.f, slots.back().below));
    // The prize is settled before the wheel turns; the spin only shows it.
    co_await ui.Rullet_Base->Rullet_Spinner.Spin(slot.angle);

    // Read after the spin, so that whatever was earned while the wheel turned is multiplied as
    // well.
    const Money before = ShownAmount(slot.prize);
    Multiply(slot.prize);
    if (IsTopSlot(slot.angle)) CountUp(PlayInfoManager::RulletBestCount);
    // The flag can drop before the prize is paid because nothing suspends the routine in between.
    // PayPrize may then raise a flag of its own.
    ui.isrullet_on = false;
    CountUp(PlayInfoManager::RulletCount);
    AbilityManager::OnRullet(SlotNumber(slot.angle));
    (vip_wheel ? AnalyticsManager::onUseVIPRullet : AnalyticsManager::onUseRullet)();

    MessageSound.Play();
    // Wand levels are the only prize on these two wheels that Multiply leaves unpaid.
    if (slot.prize.kind == Prize::WandLevels) {
        PayPrize(ui, slot.prize, source);
    } else {
        AnnounceMultiplied(ui, slot.prize, before);
    }
    ui.Rullet_Base->Rullet_LastResult_Label.text = fmt::format("마지막 당첨 내용 : {}", slot.prize.text);
    if (!vip_wheel) Log::Line("Rullet End");
    NuvraUI::UpdateSaveData(true);
}

// The log has its own wording because the wand and character prizes of the point wheel carry no
// text. The default stands for the character level, the one kind left on that wheel.
std::string PointPrizeLogLine(const Prize& prize) {
    switch (prize.kind) {
        case Prize::Passes: return "미니게임 이용권";
        case Prize::Gems: return "잼 " + prize.AmountText() + "개";
        case Prize::WandLevels: return "마법봉+" + prize.AmountText();
        default: return "캐릭터 레벨업";
    }
}

}  // namespace

void ingameUI::OnRulletStartButtonDown() {
    // The routine takes no gems itself, so it may start only after PayForSpin has succeeded.
    if (PayForSpin(*this, kNormalSpinGems)) StartRoutine(RulletResult());
}

void ingameUI::OnRulletVIPStartButtonDown() {
    if (PayForSpin(*this, VIP_Rullet_Price)) StartRoutine(RulletVIPResult());
}

Routine ingameUI::RulletResult() {
    return MultiplyingSpin(*this, PrizeSource::Normal);
}

Routine ingameUI::RulletVIPResult() {
    return MultiplyingSpin(*this, PrizeSource::VIP);
}

// Relies on StartPointSpin having checked the points and the daily count and having set
// isrullet_on. Both are spent before the wheel turns.
Routine ingameUI::RulletPointResult() {
    PlayInfoManager::SpendWingGems(kPointSpinWingGems);
    PlayInfoManager::RulletPoint_TodayLeftCount =
        moneymanager::SubNumString(PlayInfoManager::RulletPoint_TodayLeftCount, "1");

    // Whole draws from 0 to 99 make each band a percentage: 0 to 7 win the first slot, 8 to 14 the
    // second.
    const Slot<Prize> slot = SlotFor(kPointSlots, static_cast<float>(Random::Below(100)));
    Log::Line(PointPrizeLogLine(slot.prize));
    co_await Rullet_Base->Rullet_Spinner.Spin(slot.angle);

    PayPrize(*this, slot.prize, PrizeSource::Point);
    isrullet_on = false;
    AnalyticsManager::onUsePointRullet();
    NuvraUI::UpdateSaveData(true);
}
