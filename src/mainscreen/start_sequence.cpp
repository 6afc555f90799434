#include "economy/moneymanager.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "shell/analytics_manager.h"
#include "shell/network_constant.h"
#include "social/nuvra_ui.h"

Routine ingameUI::WaitForRulletToday() {
    const auto screen_is_free = [this] { return !isOnMenu(); };
    const auto has_skin = [] { return !Preferences::GetString(charactercontrol::SkinSaveKey).empty(); };

    // The ranking war greets with neither the notice nor the day's gift, but wants a nickname for its lists.
    const bool in_war = NetworkConstant::isRankWarScene();

    while (!moneymanager::PassTutorial) co_await NextFrame();
    if (!in_war) OpenNotice();

    if (!has_skin()) {
        co_await Until(screen_is_free);
        mState = MenuState::Skin;
    }
    co_await Until(screen_is_free);
    if (!has_skin()) {
        Preferences::SetString(charactercontrol::SkinSaveKey, charactercontrol::Skinset_Money);
        Character->SkinChange(charactercontrol::Skinset_Money);
    }

    co_await LoginProcess();
    while (isOnMenu() || isRulletTodayResultProcess) co_await NextFrame();
    co_await RequestDailyMissionDate();
    co_await Until(screen_is_free);
    if (!in_war) co_await RequestDailyGiftDate();

    if (in_war && NetworkConstant::IsNoneNickname()) SetPopup(Popup_str_SetNickname);
    co_await Until(screen_is_free);
    nuvra->enabled = true;
    if (AnalyticsManager::Instance) AnalyticsManager::ShowPopupAD();
}
