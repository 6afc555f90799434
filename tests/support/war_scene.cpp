/*
 * Loads a scene by name, runs one frame in it and lets CloseGreetings clear the field. The fixture
 * launches into the game scene first and moves on to the war only when its parameter names that
 * scene.
 */
#include "support/war_scene.h"

#include "app/scenes.h"
#include "engine/stage.h"
#include "shell/network_constant.h"
#include "shell/scene_names.h"
#include "social/rank_war_info_manager.h"

namespace {

std::vector<std::string> Enter(Player& player, std::string_view scene) {
    Stage::LoadScene(scene);
    player.Frame();
    return CloseGreetings(player);
}

}  // namespace

std::vector<std::string> EnterRankWarScene(Player& player, std::string_view period) {
    // The stage must know the scene before Enter loads it by name.
    player.StandIns().stage.DefineScene(std::string(NetworkConstant::RankWarSceneName), ComposeGameScene);
    RankWarInfoManager::WarCount = period;
    return Enter(player, NetworkConstant::RankWarSceneName);
}

std::vector<std::string> EnterGameScene(Player& player) {
    return Enter(player, kGameScene);
}

void InEitherScene::SetUp() {
    player = &LaunchPlaying();
    if (GetParam() == NetworkConstant::RankWarSceneName) EnterRankWarScene(*player);
}

bool InEitherScene::InWar() {
    return NetworkConstant::isRankWarScene();
}

std::string SceneTestName(const testing::TestParamInfo<std::string_view>& info) {
    // GoogleTest takes only ASCII letters, digits and underscores here, so the scene names must
    // keep to these.
    return std::string(info.param);
}
