/*
 * Drives the player's account with the messenger, from login to deletion, and builds the save text
 * for upload. The login chain runs from LoadFriends through the user info and the game friends to
 * the start scene's ChangeScene, each step begun by the handler of the one before. A failure on
 * that path goes back to LoadFriends by way of RetryChain, except a failed sign-in, which
 * unregisters the player. Leaving ends in ReturnToStart, which empties the managers' state for the
 * next player.
 */
#include "shell/nuvra_manager.h"

#include <array>
#include <functional>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/canvas.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/stage.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/logo_scene.h"
#include "shell/play_info_manager.h"
#include "shell/scene_names.h"
#include "social/rank_war_info_manager.h"

// This component lives as long as the messenger does, so its handlers need no WhileAlive.
using std::bind_front;

namespace {

/// A handler of either kind that only logs.
auto LogLine(const char* line) {
    return [line](const auto&...) { Log::Line(line); };
}

// Only the pointer is kept, so the name must outlive the handler, as a literal does.
Messenger::Error LogError(const char* handler) {
    return [handler](const std::string& status, const std::string& message) {
        Log::Write("{} : {} , {}", handler, status, message);
    };
}

void SetWaitingText(const char* text) {
    if (LogoScene::Instance) LogoScene::Instance->Wait_For_Info = text;
}

void RetryChain() {
    // Outside the start scene nothing is tried again, and the chain simply ends.
    if (LogoScene* scene = LogoScene::Instance) scene->StartRoutine(scene->RestartLoadFriends());
}

}  // namespace

// Coming.

void NuvraManager::Start() {
    Services::messenger->Init(bind_front(&NuvraManager::onInitComplete, this),
                              bind_front(&NuvraManager::onTokens, this));
}

void NuvraManager::onInitComplete() {
    Services::messenger->Authorized(bind_front(&NuvraManager::onAuthorized, this));
}

void NuvraManager::onAuthorized(bool authorized) {
    if (authorized) LoadFriends();
}

void NuvraManager::onTokens() {
    // LogOut and Unregister pass no success handler. Their success shows here, as a token that is
    // no longer valid.
    if (Services::messenger->HasValidTokenCache()) {
        LoadFriends();
    } else {
        ReturnToStart();
    }
}

void NuvraManager::ReturnToStart() {
    // A request still under way must not block the login of the next player.
    loading_friends_ = false;
    saves_deleted_ = false;
    Stage::LoadScene(kLogoScene);
    // The files are closed before the state is zeroed, so that zeros are not saved over the
    // player's game.
    SaveFile::CloseAll();
    moneymanager::SetZeroBack();
    AbilityManager::SetZero();
    SupportObjManager::SetZero();
    Builder::Floor = 0;
    PlayInfoManager::SetZero();
    RankWarInfoManager::SetZero();
    charactercontrol::SetZero();
}

void NuvraManager::Login() {
    Services::messenger->Login(bind_front(&NuvraManager::LoadFriends, this), onLoginError);
}

void NuvraManager::onLoginError(const std::string& status, const std::string& /*message*/) {
    // Other failures bring no alert, and the login button stays for another try.
    if (status == Messenger::kLoginCancelled) Services::messenger->ShowAlertMessage("로그인이 취소되었습니다.");
}

void NuvraManager::LoadFriends() {
    // Login and onTokens may both start the chain after one login, and the flag lets one request
    // through. Either outcome clears it, as does ReturnToStart.
    if (std::exchange(loading_friends_, true)) return;
    Log::Line("Load Friends");
    Services::messenger->LoadFriends(bind_front(&NuvraManager::onFriendsComplete, this),
                                     bind_front(&NuvraManager::onFriendsError, this));
    SetWaitingText("친구 정보 불러오는 중");
}

void NuvraManager::onFriendsComplete() {
    Log::Line("Load Friends Compete");
    loading_friends_ = false;
    // The four requests do not wait for each other. Only the user info carries the chain on; the
    // other three do no more than log.
    LoadGameInfo();
    LoadGameUserInfo();
    LoadGameMessages();
    LoadLeaderBoard();
    SetWaitingText("유저 정보 불러오는 중");
}

void NuvraManager::onFriendsError(const std::string& /*status*/, const std::string& /*message*/) {
    Log::Line("Load Friends Error");
    // Cleared before the retry, or the LoadFriends that follows a second later would return at
    // once.
    loading_friends_ = false;
    RetryChain();
}

void NuvraManager::LoadGameInfo() {
    Services::messenger->LoadGameInfo(LogLine("onGameInfoComplete"), LogError("onGameInfoError"));
}

void NuvraManager::LoadGameUserInfo() {
    Services::messenger->LoadGameUserInfo(onGameUserInfoComplete, bind_front(&NuvraManager::onGameUserInfoError, this));
}

void NuvraManager::LoadGameMessages() {
    Services::messenger->LoadGameMessages(LogLine("onLoadGameMessagesComplete"), LogLine("onLoadGameMessagesError"));
}

void NuvraManager::LoadLeaderBoard() {
    Services::messenger->LoadLeaderboard(NuvraLeaderboards::kBuildKey, onLoadLeaderboardComplete,
                                         LogError("onLoadLeaderboardError"));
}

void NuvraManager::onLoadLeaderboardComplete() {
    Messenger::leaderboards.printToConsole();
}

void NuvraManager::onGameUserInfoComplete() {
    Log::Line("onGameUserInfoComplete");
    if (Messenger::user_info.privateData) Log::Line(*Messenger::user_info.privateData);
    // The chain goes on only from here because the scene change needs the user info: its private
    // data is the messenger's copy of the save.
    LoadGameFriends();
    AnalyticsManager::onLoginComplete(Messenger::user_info.user_id);
}

void NuvraManager::onGameUserInfoError(const std::string& status, const std::string& message) {
    LogError("onGameUserInfoError")(status, message);
    // Any other status starts the chain again from LoadFriends. A failed sign-in would only fail
    // again, so the player is unregistered and has to log in anew.
    if (status != Messenger::kSignInFailed) return RetryChain();
    Services::messenger->ShowAlertMessage("로그인에 실패하였습니다. 다시 시도해주세요.");
    Unregister();
}

void NuvraManager::LoadGameFriends() {
    Services::messenger->LoadGameFriends(onLoadGameFriendsComplete, onLoadGameFriendsError);
}

void NuvraManager::onLoadGameFriendsComplete() {
    Log::Line("onLoadGameFriendsComplete");
    Messenger::game_friends.printToConsole();
    // By now the friends, the user info and the game friends have arrived. Without a start scene
    // the chain ends here.
    if (LogoScene* scene = LogoScene::Instance) scene->StartRoutine(scene->ChangeScene());
}

void NuvraManager::onLoadGameFriendsError(const std::string& /*status*/, const std::string& /*message*/) {
    Log::Line("onLoadGameFriendsError");
    RetryChain();
}

// Leaving.

void NuvraManager::LogOut() {
    Services::messenger->Logout({}, bind_front(&NuvraManager::onUnregisterError, this));
}

void NuvraManager::Unregister() {
    // Also reached from onDeleteUserInfoComplete, where the save files are already closed.
    if (Stage::SceneName() == kGameScene) moneymanager::SaveDate();
    Services::messenger->Unregister({}, bind_front(&NuvraManager::onUnregisterError, this));
}

void NuvraManager::onUnregisterError(const std::string& /*status*/, const std::string& /*message*/) {
    Log::Line("onUnregisterError");
    Services::messenger->ShowAlertMessage("로그아웃에 실패하였습니다.\n네트워크 상태를 확인해주세요.");
    // Serves LogOut and Unregister alike. What follows depends on where the player is left:
    // without a save, in the game, or in the start scene.
    if (saves_deleted_) {
        // There is no game to stay in. The player is still signed in, so a new one begins.
        ReturnToStart();
        // Not turned away, since ReturnToStart has just cleared loading_friends_.
        LoadFriends();
    } else if (ingameUI::Instance) {
        ingameUI::Instance->OnLeavingFailed();
    } else if (LogoScene::Instance) {
        LogoScene::Instance->ShowNetworkPopup();
    }
}

void NuvraManager::DeleteUser() {
    // Noted before the request goes out, because the managers need this id afterwards to find what
    // to delete.
    DeletedUserID = Messenger::user_info.user_id;
    Services::messenger->DeleteUser(bind_front(&NuvraManager::onDeleteUserInfoComplete, this), onDeleteUserInfoError);
}

void NuvraManager::onDeleteUserInfoComplete() {
    Log::Write("nuvra user id in delete user : {}", DeletedUserID);
    // The scene runs on until the login has ended, and must not bring the files back.
    SaveFile::CloseAll();
    // Set before Unregister, so that its error handler knows there is no game to go back to.
    saves_deleted_ = true;
    moneymanager::DeleteData(DeletedUserID);
    AbilityManager::DeleteData(DeletedUserID);
    SupportObjManager::DeleteData(DeletedUserID);
    Builder::DeleteData(DeletedUserID);
    PlayInfoManager::DeleteData(DeletedUserID);
    charactercontrol::DeleteData(DeletedUserID);
    RankWarInfoManager::DeleteData(DeletedUserID);
    // The skin is kept in the preferences and so needs a deletion of its own.
    Preferences::Delete(charactercontrol::SkinSaveKey);
    Unregister();
}

void NuvraManager::onDeleteUserInfoError(const std::string& /*status*/, const std::string& /*message*/) {
    Log::Line("onDeleteUserInfoError");
    Services::messenger->ShowAlertMessage("계정탈퇴에 실패하였습니다.\n네트워크 상태를 확인해주세요.");
    // Nothing has been deleted at this point, so the player can stay in the game.
    if (ingameUI::Instance) ingameUI::Instance->OnLeavingFailed();
}

// What is uploaded.

std::string NuvraManager::GetNuvraSaveData() {
    // The order must be that of CombinedSave::Section, as a section is found by its position
    // alone. The size comes from the separators: an eighth record would not compile, but a missing
    // one would leave an empty section at the end.
    const std::array<std::string, CombinedSave::kSeparators.size()> records{
        moneymanager::GetSaveData(),
        AbilityManager::GetSaveData(),
        SupportObjManager::GetSaveDataForNuvra(),
        Builder::GetSaveData(),
        PlayInfoManager::GetSaveData(),
        charactercontrol::GetSaveData(),
        RankWarInfoManager::GetSaveData(),
    };
    std::string text;
    // Records "a" and "b" begin the text as "a$b#". A record must not contain a separator, since
    // the sections are cut at the first one found.
    for (std::size_t i = 0; i < records.size(); ++i) text += records[i] + CombinedSave::kSeparators[i];
    return text + LastLoadTime.ToString();
}

std::string NuvraManager::GetPublicData() {
    return fmt::format("{}|{}", moneymanager::GetMaxItem1(), moneymanager::GetMaxItem2());
}

std::string NuvraManager::SplitNuvraSaveData(int _index) {
    const auto section = static_cast<CombinedSave::Section>(_index);
    // The first section may run to the end of the text, while the others need their separators. In
    // "a$b", 0 gives "a" and 1 throws, since no "#" follows. `_index` has to lie between 0 and 7;
    // the cast does not check it.
    const auto cut = section == CombinedSave::Economy ? CombinedSave::CutOpenEnded : CombinedSave::Cut;
    if (auto text = cut(GameManager::ServerSaveData, section)) return std::move(*text);
    throw RecordError(fmt::format("the combined save has no section {}", _index));
}

std::string NuvraManager::captureScreenToImage() {
    // The name is fixed, so every capture goes to the same file.
    std::string path = Files::DataFolder() + "/capture_for_post_story.png";
    Files::Write(path, CaptureScreen().EncodePng());
    return path;
}
