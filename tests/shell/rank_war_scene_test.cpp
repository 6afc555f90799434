/*
 * Counts logged user updates from a baseline, so that only the rewards save tells: none in the
 * war, one otherwise.
 */
#include "social/nuvra_ui.h"
#include "support/war_scene.h"

namespace {

using ShellInEitherScene = InEitherScene;

TEST_P(ShellInEitherScene, ARewardsSaveLeavesThePlatformAloneInTheWar) {
    const int asked = Logged("NuvraUpdateUser");
    NuvraUI::UpdateSaveData(true);
    EXPECT_EQ(Logged("NuvraUpdateUser") - asked, Either(0, 1));
}

INSTANTIATE_TEST_SUITE_P(, ShellInEitherScene, kEitherScene, SceneTestName);

}  // namespace
