// Showing the roulette and rebirth boards, and what their buttons do.

#include <fmt/core.h>

#include "bonusgames/roulette/prize_tables.h"
#include "bonusgames/roulette/roulette_board.h"
#include "bonusgames/roulette/video_spins.h"
#include "economy/moneymanager.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/moneyapear.h"
#include "shell/play_info_manager.h"

namespace {

using Page = ingameUI::MenuState;

// Ties a menu page to its tab on the board and to that tab's button. The button is a pointer to
// member, so the table can be a constant that exists before any board does.
struct TabEntry {
    Page page;
    RouletteBoard::Tab tab;
    TabButton RouletteBoard::*button;
};

// SetReadyRullet looks the open page up here, so a page without an entry leaves the roulette board
// hidden.
constexpr std::array kTabs{
    TabEntry{Page::Rullet, RouletteBoard::Tab::Normal, &RouletteBoard::Rullet_Tab_Normal_Button},
    TabEntry{Page::RulletToday, RouletteBoard::Tab::Today, &RouletteBoard::Rullet_Tab_Today_Button},
    TabEntry{Page::RulletPoint, RouletteBoard::Tab::Point, &RouletteBoard::Rullet_Tab_Point_Button},
    TabEntry{Page::RulletVIP, RouletteBoard::Tab::VIP, &RouletteBoard::Rullet_Tab_VIP_Button},
};

/// A prize multiplies only the wallet, so a VIP is reminded of a deposit with this many digits.
constexpr int kDepositDigitsToWarnOf = 3;

// `start` is the handler that takes the payment. When the warning comes up instead, this call
// neither charges nor spins.
void StartPaidSpin(ingameUI& ui, void (ingameUI::*start)()) {
    if (ui.IsVIPUser && moneymanager::bank_money.length() >= kDepositDigitsToWarnOf) {
        ui.SetPopup(ingameUI::Popup_str_VIP_RulletWarning);
    } else {
        std::invoke(start, ui);
    }
}

void StartTodaySpin(ingameUI& ui) {
    if (ui.isTodayRullet_Enable) {
        ui.isrullet_on = true;
        ui.StartRoutine(ui.RulletTodayResult());
    } else {
        // Asking for the attendance spin doesn't set isrullet_on, which is why UpdateRulletButtons
        // tests isTodayRullet_Requesting separately.
        ui.today_request = ui.StartRoutine(ui.RequestRulletToday());
    }
}

// Checks the daily count before the points, so a player who is out of both reads about the count.
// Both are kept as decimal strings and compared through CompareStr. Nothing is spent here:
// RulletPointResult takes the points and the use.
void StartPointSpin(ingameUI& ui) {
    if (moneymanager::CompareStr("0", PlayInfoManager::RulletPoint_TodayLeftCount)) {
        ui.SetPopup(
            fmt::format("오늘의 포인트룰렛을 전부 사용하였습니다.\n포인트룰렛은 하루에 {}번 사용할 수 있으며, "
                        "사용횟수는 날짜가 바뀌고 게임을 재실행하면 충전됩니다.",
                        PlayInfoManager::RulletPoint_MaxCount));
    } else if (moneymanager::CompareStr(PlayInfoManager::RulletPoint, std::to_string(kPointSpinWingGems))) {
        ui.isrullet_on = true;
        ui.StartRoutine(ui.RulletPointResult());
    } else {
        ui.SetPopup(
            "룰렛포인트가 부족합니다.\n룰렛을 돌리려면 최소 10포인트가 필요합니다. "
            "피버중에 등장하는 날개잼을 터치해 룰렛포인트를 모아보세요.");
    }
}

void OpenVipRoom(ingameUI& ui) {
    ui.SetMenuOff();
    ui.mState = Page::VIP;
    // The check is started only while VIP_Level is still -1, so opening the room again with a
    // known level starts no second one.
    if (ui.VIP_Level == -1) ui.vip_check = ui.StartRoutine(ui.VIP_Check());
}

void CloseBoard(ingameUI& ui) {
    // SetMenuOff refuses to leave the attendance tab.
    if (ui.mState != Page::RulletToday) return ui.SetMenuOff();
    ui.mState = Page::None;
    // Hides both boards and brings back the two HUD buttons that were put away while a board was
    // open.
    ui.SetReadyRullet(false);
}

// Runs when a board opens and again on each update, so the points, the price and the VIP level
// follow their current values. Labels of the other tabs keep their old text, which is harmless
// while they are hidden.
void WriteLabels(const ingameUI& ui, RouletteBoard& board) {
    if (ui.mState == Page::RulletPoint) {
        board.Rullet_LeftPoint_Label.text =
            fmt::format("남은 포인트 : {}/100 | 오늘 남은 횟수 : {}", PlayInfoManager::RulletPoint,
                        PlayInfoManager::RulletPoint_TodayLeftCount);
    } else if (ui.mState == Page::RulletVIP) {
        board.Rullet_VIP_Price_Label.text = ui.VIP_Rullet_Price + "잼";
        board.Rullet_VIP_LEVEL_Label.Label.text =
            ui.IsVIPUser ? fmt::format("당신의 VIP LEVEL : {}", ui.VIP_Level) : "VIP 룰렛 일반 공개 이벤트중!";
    }
}

/// Only the open tab's buttons are shown, and a hidden button is never down.
void ServeButtons(ingameUI& ui, RouletteBoard& board) {
    if (board.Rullet_Start_Button.isDown()) StartPaidSpin(ui, &ingameUI::OnRulletStartButtonDown);
    if (board.Rullet_VIP_Start_Button.isDown()) StartPaidSpin(ui, &ingameUI::OnRulletVIPStartButtonDown);
    if (board.Rullet_Start_ADs_Button.isDown()) OnVideoSpinButton(ui, false);
    if (board.Rullet_VIP_Start_ADs_Button.isDown()) OnVideoSpinButton(ui, true);
    if (board.Rullet_Today_Start_Button.isDown()) StartTodaySpin(ui);
    if (board.Rullet_Point_Start_Button.isDown()) StartPointSpin(ui);
    if (board.VIPButton.isDown()) OpenVipRoom(ui);
    for (const TabEntry& entry : kTabs) {
        // Pressing the tab that is already open does nothing.
        if (entry.page != ui.mState && (board.*entry.button).isDown()) ui.ShowRulletTab(entry.page);
    }
    if (board.Rullet_Cancel_Button.isDown()) CloseBoard(ui);
}

void ServeButtons(ingameUI& ui, RebirthBoard& board) {
    if (board.RulletRebirth_Start_Button.isDown()) ui.SetPopup(ingameUI::Popup_str_RulletRebirthCheck);
    if (board.RulletRebirth_Cancel_Button.isDown()) ui.SetMenuOff();
}

}  // namespace

// Shows the board that belongs to mState, or hides both when `_val` is false. It reads mState and
// never sets it, so a caller that wants a board must set the page first, as ShowRulletTab does.
void ingameUI::SetReadyRullet(bool _val) {
    hud->SkinButton.active = hud->DailyGiftButton.active = !_val;
    RulletRebirth_Base->active = _val && mState == Page::Rebirth;
    // The board is hidden first, and Show turns it on again only if the page is one of the four
    // tabs. On the rebirth page it therefore stays off.
    Rullet_Base->active = false;
    if (const auto open = std::ranges::find(kTabs, mState, &TabEntry::page); _val && open != kTabs.end()) {
        Rullet_Base->Show(open->tab);
        Rullet_Base->ShowLastAttendance(moneymanager::LastPlay, IsVIPUser);
        WriteLabels(*this, *Rullet_Base);
    }
    moneyapear::Instance->ClearPlusMoney();
}

void ingameUI::ShowRulletTab(MenuState tab) {
    mState = tab;
    SetReadyRullet(true);
}

bool ingameUI::IsRebirthBoardShown() const {
    return RulletRebirth_Base->active;
}

// True while a wheel turns and also while a prize still waits for its chooser. PayWandLevels
// leaves the number of levels in Rullet_RodLevelup_val, where -1 means none; a new spin before
// that is settled could overwrite the prize.
bool ingameUI::IsRulletBusy() const {
    return isrullet_on || Rullet_RodLevelup_val != -1 || isPointRullet_CharLevelup || isVIPRullet_CharAddClone;
}

void ingameUI::UpdateRulletButtons() {
    if (mState == Page::Rebirth) {
        // The wheel is updated before the busy test, because it has to keep turning exactly while
        // the buttons are dead.
        RulletRebirth_Base->RulletRebirth_Spinner.Update();
        if (!isrullet_on) ServeButtons(*this, *RulletRebirth_Base);
        return;
    }
    Rullet_Base->Rullet_Spinner.Update();
    const bool message_box_is_up = mState == Page::RulletToday && isTodayRullet_Requesting;
    if (!IsRulletBusy() && !message_box_is_up) ServeButtons(*this, *Rullet_Base);
    // Comes after the buttons, so that the text already fits a tab opened in this same update.
    WriteLabels(*this, *Rullet_Base);
}
