// The cat's errand and the treasure. Each wait is kept as its start on the device's calendar; a running clock, which
// follows game time and is set right by RecoverTimeCheck, drives the countdown.

#include <fmt/core.h>

#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "playfield/field_props.h"
#include "shell/analytics_manager.h"
#include "shell/notifications.h"

namespace {

constexpr DateTime kNone = DateTime::Min();
constexpr double kTreasureSeconds = 300;

DateTime CatsReturn() {
    return charactercontrol::ItemReceive_Time.AddSeconds(charactercontrol::GetSubBonusItemReceiveTime());
}

DateTime TreasureDue() {
    return charactercontrol::TreasureOpen_Time.AddSeconds(kTreasureSeconds);
}

/// Advances a running clock by this frame and shows on the sign how it stands. Returns whether the wait is over.
bool RunClock(DateTime& clock, DateTime due, auto& sign) {
    clock = clock.AddSeconds(Time::Delta());
    if (clock > due) {
        sign.ShowReady();
    } else {
        sign.ShowWait(due.SecondsSince(clock));
    }
    return clock > due;
}

}  // namespace

void charactercontrol::RecoverTimeCheck() {
    const DateTime now = Clock::Now();
    CheckAutoRecharge(now);

    if (ItemReceive_Time != kNone) {
        ItemReceive_Timer = now;
        NotifyOfCatsReturn(now);
    }
    if (IsSubOwned(kTreasureSlot)) {
        if (TreasureOpen_Time == kNone) TreasureOpen_Time = now;
        TreasureOpen_Timer = now;
    }
}

void charactercontrol::NotifyOfCatsReturn(DateTime now) {
    ScheduleNotification(AnalyticsManager::PushID_Cat, "고양이가 아이템을 가져왔을 시간입니다!",
                         HoldUntilMorning(CatsReturn()), now);
}

void charactercontrol::UpdateCat() {
    if (ItemReceive_Time == kNone || !IsSubShown(kCatSlot)) return cat_sign_->ShowAtHome();
    RunClock(ItemReceive_Timer, CatsReturn(), *cat_sign_);
}

void charactercontrol::UpdateTreasure() {
    if (TreasureOpen_Time == kNone || !IsSubShown(kTreasureSlot)) return treasure_->Hide();
    const bool is_ready = RunClock(TreasureOpen_Timer, TreasureDue(), *treasure_);
    if (is_ready && !UI->isOnMenu() && treasure_->isDown()) RequestOpenTreasure();
}

void charactercontrol::RequestOpenTreasure() {
    UI->SetPopup(ingameUI::Popup_str_Wait);
    const DateTime now = Clock::Now();
    TreasureOpen_Timer = now;
    // The device's clock has the last word; when it disagrees, the popup closes and the countdown comes back.
    if (now <= TreasureDue()) return UI->SetPopup("");

    const Money before = moneymanager::GetMoney();
    const float rate = GetSubBonusTreasureMoneyRate();
    moneymanager::AddMoney(before * rate);
    UI->SetPopup(fmt::format("비자금으로 재산의 {}%의 돈을 획득했습니다!\n\n{} * {} = {}",
                             FormatNumber(rate * 100, "0"), before.ToWon(), FormatNumber(rate + 1, "0.00"),
                             moneymanager::GetMoney().ToWon()));
    TreasureOpen_Time = now;
}
