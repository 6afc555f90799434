// What the HUD's buttons do, and the low-quality mode that idleness switches on.

#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "playfield/moneyapear.h"
#include "shell/ingame_message_ui.h"
#include "shell/links.h"
#include "shell/play_info_manager.h"
#include "shell/theme.h"
#include "social/nuvra_ui.h"

namespace {

constexpr std::string_view kLowQualityKey = "LowQuality";
/// Seconds without a touch.
constexpr float AutoPause_Delay = 600;

}  // namespace

bool ingameUI::IsLowQualityMode() {
    return Preferences::GetInt(kLowQualityKey) == 1 || (Instance && Instance->AutoPause_Before_High);
}

void ingameUI::SetLowQualityMode(bool on) {
    Preferences::SetInt(kLowQualityKey, on ? 1 : 0);
    ShowLowQualityMode();
}

void ingameUI::ShowLowQualityMode() {
    const bool on = IsLowQualityMode();
    moneyapear::isShow = !on;
    hud->LowQualityMode_Label.active = on;
    Character->SetAllCloneCount();
}

void ingameUI::UpdateIdleMode() {
    // Only the player's own choice is stored: the next start finds that.
    const auto set_idle = [this](bool idle) {
        AutoPause_Before_High = hud->AutoPause_Message.active = idle;
        ShowLowQualityMode();
    };

    if (Input::Pressed()) {
        AutoPause_Timer = 0;
        if (AutoPause_Before_High) set_idle(false);
    }
    if (AutoPause_Timer < AutoPause_Delay) {
        AutoPause_Timer += Time::Delta();
    } else if (!IsLowQualityMode()) {
        set_idle(true);
    }
}

void ingameUI::UpdateHud() {
    hud->ButtonFrontBG.active = !isMenuChangeable();
    hud->CharacterCatButton.active = charactercontrol::IsSubOwned(charactercontrol::kCatSlot);
    PollBar();
    PollFieldButtons();

    // The counters make room for the tutorial's skip button, and for the gem balance that two pages write there.
    // After a rebirth the tutorial is due again, but begins only with the next scene.
    const bool in_tutorial = !moneymanager::PassTutorial && mState != MenuState::Rebirth;
    hud->counters.active = !in_tutorial && mState != MenuState::Menu3 && mState != MenuState::OfferWall &&
                           nuvra->mState != NuvraUI::State::Outrun;
    hud->ShowBalances(moneymanager::GetJam(), PlayInfoManager::RulletPoint);
}

void ingameUI::PollBar() {
    const auto opens = [this](UIButton& button, MenuState page) {
        if (!button.isDown() || !isMenuChangeable()) return false;
        mState = page;
        nuvra->SetMenuOff();
        // The page that gives way may be one of the two that stop the game.
        Time::SetScale(1);
        return true;
    };

    if (opens(hud->Button1, MenuState::Menu1)) ScrollToPotionsInReach();
    opens(hud->Button2, MenuState::Menu2_Sub);
    if (opens(hud->Button3, MenuState::Menu3)) OpenMenu3();
    if (opens(hud->Button4, MenuState::Menu4)) message->ClearUI();
    if (opens(hud->FreeJamButton, MenuState::OfferWall)) {
        message->ClearUI();
        Time::SetScale(0);
    }
}

void ingameUI::PollFieldButtons() {
    const auto acts = [this](UIButton& button) { return button.isDown() && !isOnMenu(); };

    if (acts(hud->SkinButton)) mState = MenuState::Skin;
    if (acts(hud->DailyGiftButton)) mState = MenuState::DailyMission;
    if (acts(hud->CommunityButton)) SetJamUsePopup(OpenCommunity, "", "'금빛사랑방'으로 이동합니다.", true);
    if (acts(hud->JamButton)) {
        OpenMenu3();
        menu3.JumpTo(0);
    }
    if (acts(hud->Rullet_Button)) {
        SetMenuOff();
        moneyapear::Instance->ClearPlusMoney();
        message->ClearUI();
        MessageSound.Play();
        ShowRulletTab(MenuState::Rullet);
    }
    if (acts(hud->CharacterCatButton)) {
        mState = MenuState::Menu2_Sub;
        ScrollToCatsCard();
        nuvra->SetMenuOff();
        StartRoutine(RequestReceiveItem());
    }
}
