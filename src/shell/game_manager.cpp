#include "shell/game_manager.h"

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/analytics_manager.h"
#include "shell/logo_scene.h"
#include "shell/play_info_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr float kIncomeSeconds = 1;
constexpr float kAutosaveSeconds = 30;

/// Gathers game time and starts over when the period is full. What is over is dropped, so a slow frame counts once.
bool Elapsed(float& timer, float period) {
    timer += Time::Delta();
    if (timer < period) return false;
    timer = 0;
    return true;
}

}  // namespace

void GameManager::Load() {
    UI = ingameUI::Instance;
    loaded_from_messenger_ = LogoScene::DataLoadState == LogoScene::LOADSTATE_ForNUVRA;
}

void GameManager::Start() {
    // The local files hold another game. Replaced as each manager happens to save, they would be a mix of the two.
    if (loaded_from_messenger_) SaveAllData();
}

void GameManager::Update() {
    if (Elapsed(add_money_timer, kIncomeSeconds)) moneymanager::AddMoney(moneymanager::GetMPS());
    if (Elapsed(save_timer, kAutosaveSeconds)) SaveAllData();
    if (Input::BackPressed() && moneymanager::PassTutorial) HandleBackKey();
}

void GameManager::HandleBackKey() {
    if (UI->isOnMenu()) {
        UI->OnBackPress();
    } else if (AnalyticsManager::Instance) {
        AnalyticsManager::ShowEndingPopup();
    }
}

void GameManager::SaveAllData() {
    const SaveFile::Batch batch;
    moneymanager::SaveDate();
    if (AbilityManager::Instance) AbilityManager::SaveData();
    if (SupportObjManager::Instance) SupportObjManager::SaveData();
    Builder::SaveData();
    PlayInfoManager::SaveData();
    charactercontrol::SaveData();
    RankWarInfoManager::SaveData();
}

void GameManager::RequestServerSaveData(const OnSaveData& _onSaveData) {
    StartRoutine(ServerSaveProcess(_onSaveData));
}

Routine GameManager::ServerSaveProcess(OnSaveData onSaveData) {
    if (onSaveData) onSaveData();
    co_await NextFrame();
}
