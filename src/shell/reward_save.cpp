// The save after a reward.

#include "engine/log.h"
#include "services/services.h"
#include "shell/game_manager.h"
#include "shell/network_constant.h"
#include "social/nuvra_ui.h"

namespace {

/// How often one save asks for the user info when the platform keeps answering without an id.
constexpr int kMostUserInfoLoads = 3;
int user_info_loads = 0;

}  // namespace

void NuvraUI::UpdateSaveData(bool isNuvraSave) {
    Log::Line("Nuvra Update");
    GameManager::SaveAllData();
    if (GameManager::Instance) GameManager::Instance->RequestServerSaveData();
    if (!isNuvraSave || NetworkConstant::isRankWarScene()) return;
    user_info_loads = 0;
    NuvraUpdateUser();
}

/// The platform's copy is refreshed only at logout, so this just makes sure that the player is known.
void NuvraUI::NuvraUpdateUser() {
    Log::Line("NuvraUpdateUser");
    if (!Messenger::user_info.user_id.empty() || user_info_loads == kMostUserInfoLoads) return;
    ++user_info_loads;
    Services::messenger->LoadGameUserInfo(loadGmaeUserInfoComplete, loadGameUserInfoError);
}

void NuvraUI::loadGmaeUserInfoComplete() {
    NuvraUpdateUser();
}

void NuvraUI::loadGameUserInfoError(const std::string& status, const std::string& message) {
    Log::Write("onLoadGameUserError : {} , {}", status, message);
}
