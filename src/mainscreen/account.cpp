// The VIP level, the story post, and the upload before a logout.

#include <algorithm>
#include <functional>

#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "shell/game_manager.h"
#include "shell/nuvra_manager.h"
#include "shell/server_request.h"
#include "social/nuvra_ui.h"

namespace {

constexpr float kInterestPerVipLevel = 0.1f;
/// The last level at which a spin still costs a gem. The server's levels end at 9.
constexpr int kLastPricedVipLevel = 14;

constexpr int VipSpinPrice(int level) {
    return 43 - 3 * std::min(level, kLastPricedVipLevel);
}

/// The carpet widens with the level.
Vec2 CarpetSize(int level) {
    constexpr float kPixelsPerUnit = 18;
    const float units = static_cast<float>(level - 1) * 2.7f + 7.1f;
    return {std::min(units * kPixelsPerUnit, kScreen.width), 130};
}

// The platform takes an upload only together with a grant of hearts, and a result only after one is spent.
constexpr int kHeartsGranted = 99;
constexpr int kHeartsSpent = 1;

bool IsSignedIn() {
    return !Messenger::user_info.user_id.empty();
}

}  // namespace

Routine ingameUI::VIP_Check() {
    VIP_Response_Message = "VIP 유저 정보를 읽어오는 중입니다.\n잠시만 기다려주세요...";
    const RequestBody body = RequestBody("protocolVipListR").WithUserID();
    const ServerReply reply = co_await PostPlain(body);

    if (reply.Succeeded()) {
        SetVip(reply["vipLevel"].Int());
        VIP_Response_Message.clear();
    } else {
        VIP_Response_Message = reply.FailureText("서버 접속에 실패했습니다.\n네트워크 상태를 확인해주세요.");
    }

    if (reply.status == ServerReply::Status::Unreachable) {
        Log::Write("on date check Error: {}", reply.error);
    } else {
        Log::Write("on check vip on starst: {}", reply.text);
        StartRoutine(RefreshWarCount(reply["moneyWarCount"].Text()));
    }
}

Routine ingameUI::RefreshWarCount(std::string /*count*/) {
    co_await NextFrame();
}

void ingameUI::SetVip(int level) {
    const bool is_vip = level >= 1;
    VIP_Level = level;
    if (is_vip) {
        IsVIPUser = true;
        VIP_Rullet_Price = std::to_string(VipSpinPrice(level));
        hud->VIP_Carpet.size = CarpetSize(level);
    }
    hud->VIP_Carpet.active = is_vip;
    Services::live_ops->SetTargetingData("isVIP", is_vip);
}

float ingameUI::GetBankInterestBonus() const {
    return IsVIPUser ? static_cast<float>(VIP_Level) * kInterestPerVipLevel : 0;
}

void ingameUI::PostStory() {
    Services::messenger->PostStory("누브라 스토리 공유기능은 하루에 최대 10회까지 사용할 수 있습니다.",
                                   NuvraManager::captureScreenToImage(), WhileAlive([this] { onPostStoryComplete(); }),
                                   WhileAlive(std::bind_front(&ingameUI::onPostStoryError, this)));
}

void ingameUI::onPostStoryComplete() {
    Services::messenger->ShowAlertMessage("누브라스토리에 공유하였습니다!");
    AnalyticsManager::onPostStory();
}

void ingameUI::onPostStoryError(const std::string& status, const std::string& error) {
    Log::Write("on post story error : {} , {}", status, error);
    SetPopup(status == Messenger::kDailyPostsUsedUp ? "하루 포스팅 횟수 10회를 초과하였습니다."
                                                    : "누브라스토리 포스팅에 실패하였습니다.");
}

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
