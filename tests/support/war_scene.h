#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "shell/network_constant.h"
#include "shell/scene_names.h"
#include "support/game_test.h"

/// Loads the ranking-war scene, which holds what the game scene holds, in the war period `period`, and closes all
/// that greets the player there; it returns the texts of the popups that it closed. Nothing in the game loads that
/// scene; a test defines it on the player's stage.
std::vector<std::string> EnterRankWarScene(Player& player, std::string_view period = "7회차");

/// Loads the game scene again, as EnterRankWarScene loads the war.
std::vector<std::string> EnterGameScene(Player& player);

/// A test that plays once in the game scene and once in the ranking-war scene, on a free play field of each, to
/// show a rule that holds only in the war. Suites derive from it and are instantiated with `kEitherScene`:
///
///     INSTANTIATE_TEST_SUITE_P(, BankInEitherScene, kEitherScene, SceneTestName);
class InEitherScene : public GameTest, public testing::WithParamInterface<std::string_view> {
protected:
    void SetUp() override;

    /// Whether this run plays in the ranking-war scene.
    static bool InWar();
    /// `war` in the ranking-war scene, `game` in the game scene.
    template <typename T>
    static T Either(T war, T game) {
        return InWar() ? war : game;
    }

    Player* player = nullptr;
};

inline const auto kEitherScene = testing::Values(kGameScene, NetworkConstant::RankWarSceneName);
std::string SceneTestName(const testing::TestParamInfo<std::string_view>& info);
