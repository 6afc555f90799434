// The attendance roulette: the check for a free spin, its two boxes, and the spin itself.

#include <fmt/core.h>

#include "bonusgames/roulette/attendance_rules.h"
#include "bonusgames/roulette/prize_payout.h"
#include "bonusgames/roulette/prize_tables.h"
#include "bonusgames/roulette/roulette_board.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "playfield/moneyapear.h"
#include "shell/analytics_manager.h"
#include "shell/ingame_message_ui.h"
#include "shell/network_constant.h"
#include "shell/notifications.h"
#include "shell/play_info_manager.h"
#include "shell/theme.h"
#include "social/nuvra_ui.h"

namespace {

constexpr int kNoticePicture = 1;
const Picture kMessageIllustration{"UI/daily_gift"};

/// What the wheel has to give: gems, a character's level or clone, and passes.
void DrawPrizeSamples() {
    constexpr int kPassesPicture = 8;
    gui::Texture({110, 556, 420, 4}, Dotted_Line);
    gui::Texture({140, 574, 110, 110}, ingameUI::GetMenu3Icon(kNoticePicture));
    gui::Texture({275, 574, 91, 110}, Menu2_Characters(0));
    gui::Texture({390, 574, 110, 110}, ingameUI::GetMenu3Icon(kPassesPicture));
}

/// Tests the rule by the device's clock, and words the answer for the message box.
bool CheckAttendance(ingameUI& ui) {
    ui.TodayRullet_Popup_Message = ingameUI::Popup_str_Wait;
    // Kept beyond this check: RulletTodayResult later stores this time as LastPlay, so the waiting
    // period runs from here and not from the end of the spin.
    ui.Rullet_DateCheck_Today = Clock::Now();
    ui.Rullet_Base->ShowLastAttendance(moneymanager::LastPlay, ui.IsVIPUser);
    if (!IsAttendanceDue(ui.Rullet_DateCheck_Today, moneymanager::LastPlay, ui.IsVIPUser)) {
        // When no spin is due the enabling flag is left untouched; only the message explains the
        // rule.
        ui.TodayRullet_Popup_Message = AttendanceRuleText(moneymanager::LastPlay, ui.IsVIPUser);
        return false;
    }
    ui.TodayRullet_Popup_Message = "지금 출석룰렛을 돌릴 수 있습니다!";
    ui.isTodayRullet_Enable = true;
    return true;
}

// Reads LastPlay, so it has to be called after the spin has updated it. No notification is
// scheduled when the next spin falls in the night or is not later than the check.
void NotifyOfNextSpin(DateTime checked, bool vip) {
    const DateTime next = NextAttendanceTime(moneymanager::LastPlay, vip);
    if (IsNight(next) || next <= checked) return;
    ScheduleNotification(AnalyticsManager::PushID_RulletToday, "출석룰렛을 돌릴 수 있습니다!", next, checked);
}

}  // namespace

Routine ingameUI::LoginProcess() {
    const bool due = CheckAttendance(*this);
    // With the roulette page already open, a due spin is told in the message box. From any other
    // page the player is brought here and sees the notice instead. When no spin is due, neither
    // box opens.
    isTodayRullet_Requesting = due && mState == MenuState::RulletToday;
    if (due && mState != MenuState::RulletToday) {
        SetMenuOff();
        message->ClearUI();
        moneyapear::Instance->ClearPlusMoney();
        mState = MenuState::RulletToday;
        isTodayRullet_Notice = true;
        MessageSound.Play();
    }
    co_await NextFrame();
}

Routine ingameUI::RequestRulletToday() {
    if (NetworkConstant::isRankWarScene()) {
        SetPopup("쩐의전쟁 참여중에는 사용할 수 없습니다.");
        co_return;
    }
    // Raised before the check so that the box opens for each outcome: a spin, a refusal, or the
    // text of an exception caught below.
    isTodayRullet_Requesting = true;
    try {
        CheckAttendance(*this);
    } catch (const std::exception& error) {
        TodayRullet_Popup_Message =
            fmt::format("출석 시간 정보를 가져오는 중 문제가 발생하였습니다 : {}\n", error.what());
    }
}

void ingameUI::GUI_Rullet_Today() {
    const gui::ButtonStyle button = Buy_Money_Button_Img.Sized(30);
    // The notice takes precedence, so the two boxes are never drawn together.
    if (isTodayRullet_Notice) {
        gui::Blocker(kScreen);
        gui::Texture(Rect{131, 361, 387, 377}.Grown(kPanelRim), kPanel);
        gui::Label({145, 376, 350, 100}, "출석 보상 룰렛을 돌리고 잼을 받아가세요!",
                   kPanelText.Sized(30).Aligned(kTopCentre));
        gui::Texture({235, 480, 170, 170}, GetMenu3Icon(kNoticePicture));
        if (gui::Button({175, 648, 291, 72}, "야호!", button)) {
            isTodayRullet_Notice = false;
            SetReadyRullet(true);
        }
    } else if (isTodayRullet_Requesting) {
        gui::Blocker(kScreen);
        Shade();
        gui::Texture({70, 268, 500, 600}, kPanel);
        gui::Texture({208, 298, 224, 144}, kMessageIllustration);
        gui::Label({100, 290, 440, 400}, TodayRullet_Popup_Message, kPanelText);
        DrawPrizeSamples();
        if (gui::Button({175, 700, 291, 72}, "확인", button)) {
            today_request.Stop();
            isTodayRullet_Requesting = false;
            TodayRullet_Popup_Message.clear();
        }
    }
}

Routine ingameUI::RulletTodayResult() {
    isRulletTodayResultProcess = true;
    // Lowered before the first wait, so the permission is used up while the wheel is still
    // turning.
    isTodayRullet_Enable = false;
    // The prize is settled before the wheel moves. The spin only brings the wheel to the angle of
    // the chosen slot, and payment waits until it has stopped.
    const Slot<Prize> slot = SlotFor(kTodaySlots, Random::Between(0.f, 100.f));
    co_await Rullet_Base->Rullet_Spinner.Spin(slot.angle);
    PayPrize(*this, slot.prize, PrizeSource::Today);

    // The next spin is counted from the check that allowed this one.
    const DateTime checked = Rullet_DateCheck_Today;
    CountUp(PlayInfoManager::PlayDay);
    moneymanager::LastPlay = checked;
    moneymanager::SaveDate();
    isrullet_on = false;
    // Lowered a second time because a check made during the spin would still have seen the old
    // LastPlay and could have raised it again.
    isTodayRullet_Enable = false;
    Rullet_Base->ShowLastAttendance(moneymanager::LastPlay, IsVIPUser);

    if (moneymanager::PassTutorial_Fever && !moneymanager::PassTutorial_Rate) {
        while (isOnMenu()) co_await NextFrame();
        if (!moneymanager::PassTutorial_Rate) mState = MenuState::Rate;
    }
    isRulletTodayResultProcess = false;
    NotifyOfNextSpin(checked, IsVIPUser);
    NuvraUI::UpdateSaveData(true);
}
