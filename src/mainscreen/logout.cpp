// The upload before a logout.

#include <fmt/core.h>

#include <functional>

#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "shell/game_manager.h"
#include "shell/nuvra_manager.h"
#include "social/nuvra_ui.h"

namespace {

// The platform takes an upload only together with a grant of hearts, and a result only after one is spent.
constexpr int kHeartsGranted = 99;
constexpr int kHeartsSpent = 1;

bool IsSignedIn() {
    return !Messenger::user_info.user_id.empty();
}

}  // namespace

void ingameUI::NuvraUpdateUserForLogout() {
    if (LogoutProcess || !IsSignedIn()) return;
    LogoutProcess = true;
    SetPopup(Popup_str_Logout_Wait);

    // The scene ends without a pause or a quit, and the upload has neither the gauge, the invitations nor the fingers.
    GameManager::SaveAllData();
    SaveData();
    nuvra->SaveData();

    const auto failed = WhileAlive(std::bind_front(&ingameUI::OnLogoutError, this));
    const auto post_result = WhileAlive([this] { StartRoutine(NuvraUpdateResultForLogout()); });
    const auto use_heart = WhileAlive([=] { Services::messenger->UseHeart(kHeartsSpent, post_result, failed); });
    Services::messenger->UpdateUser(kHeartsGranted, NuvraManager::GetUserData(), use_heart, failed);
}

Routine ingameUI::NuvraUpdateResultForLogout() {
    // Saves are dated to the second, and the chooser would call a copy of the local files' own second the older.
    const std::string saved_at = Clock::Now().ToString();
    const double latest = Time::RealNow() + 1;  // The clock may stand still.
    while (Clock::Now().ToString() == saved_at && Time::RealNow() <= latest) co_await NextFrame();

    if (!IsSignedIn()) {
        Services::messenger->LoadGameUserInfo({}, {});
        co_return OnLogoutError(std::string(Messenger::kSignInFailed), "회원 정보를 찾을 수 없습니다.");
    }
    Services::messenger->UpdateResult(NuvraLeaderboards::kBuildKey, moneymanager::GetScore(), 0,
                                      NuvraManager::GetUserData(), WhileAlive([] { NuvraManager::Instance->LogOut(); }),
                                      WhileAlive(std::bind_front(&ingameUI::OnLogoutError, this)));
}

void ingameUI::OnLogoutError(const std::string& status, const std::string& error) {
    SetPopup(fmt::format(Popup_str_Logout_Fail, status, error));
    LogoutProcess = false;
}

void ingameUI::OnLeavingFailed() {
    if (Popup_Message == Popup_str_Logout_Wait) SetPopup("");
    LogoutProcess = false;
    Popup_DeleteData_Input_str = kMemberNumberHint;
    is_deleting_account_ = false;
}
