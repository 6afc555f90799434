// Which page is open, and when it may change.

#include "achievements/ability_ui.h"
#include "bonusgames/bank/bank.h"
#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/minigames/minigame_manager.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "services/services.h"
#include "shell/ingame_message_ui.h"
#include "social/nuvra_ui.h"

bool ingameUI::IsPanelOrPopupOpen() const {
    return isOnPopup() || bank->isOnUI() || ability->isOnUI() || builder->isOnUI() || rulletpoint->IsOnObject() ||
           bingo->isOnUI() || minigame->isOnUI();
}

bool ingameUI::IsGiftBoxWaiting() const {
    return Option_Restore_Message == kGiftBoxWait;
}

bool ingameUI::isOnMenu() const {
    return mState != MenuState::None || IsPanelOrPopupOpen() || nuvra->isOnUI();
}

// Tells whether another page may replace the open one. States not listed here, such as Menu3 or
// the roulettes, have to be left first, and a pending Option_Restore_Message blocks the change
// too.
bool ingameUI::isMenuChangeable() const {
    using enum MenuState;
    if (IsPanelOrPopupOpen() || !Option_Restore_Message.empty()) return false;
    return mState == None || mState == Menu1 || mState == Menu2_Sub || mState == Menu2 || mState == Menu4 ||
           mState == OfferWall;
}

// Closes every page and panel, or does nothing at all while one of the processes below is running.
// Callers can't take it for granted that mState is None afterwards.
void ingameUI::SetMenuOff() {
    if (rulletpoint->IsOnObject() || minigame->isMinigameProcess || IsRulletBusy() || IsGiftBoxWaiting()) return;
    if (mState == MenuState::RulletToday || mState == MenuState::Fever) return;

    mState = MenuState::None;
    bank->SetMenu(false);
    ability->SetMenu(false);
    builder->SetMenu(false);
    bingo->SetMenu(false);
    minigame->SetMenuOff();
    nuvra->SetMenuOff();
    SetReadyRullet(false);
    Option_Restore_Message.clear();
    // A gem dialog that is still open loses its callback here without the callback being run.
    OnUseJamCallback = nullptr;
    for (ScrollList* shop : {&menu1, &menu2, &menu3}) shop->Stop();
    // GUI_Options sets the scale to 0 each time it draws, so without this the game would stand
    // still after the options close.
    Time::SetScale(1);
}

void ingameUI::OnBackPress() {
    if (mState == MenuState::Rebirth || minigame->isMinigameProcess) return;
    if (mState == MenuState::Menu2) {
        mState = MenuState::Menu2_Sub;
    } else if (minigame->isOnUI()) {
        SetMenuOff();
        // This has to follow SetMenuOff, which sets mState to None.
        mState = MenuState::Menu2_Sub;
    } else {
        if (mState == MenuState::VIP && VIP_Level == -1) vip_check.Stop();
        SetMenuOff();
    }
}

void ingameUI::OpenMenu3() {
    message->ClearUI();
    RefreshMenu3Texts();
    mState = MenuState::Menu3;
}

void ingameUI::RefreshMenu3Texts() {
    Menu3_MPS_Pow = moneymanager::GetRootMPS().ToWon();
    Menu3_Moneybomb_Pow = (moneymanager::GetRootMPS() * moneymanager::kMoneyBombSeconds).ToWon();
}

void ingameUI::OpenNotice() {
    Services::live_ops->ShowPopup("notice_main");
}
