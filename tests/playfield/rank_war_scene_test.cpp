/*
 * Enters the ranking war for two periods and then returns to the ordinary game, comparing money
 * and floors after each scene change. What was saved in a period must come back for that period
 * and no other, while the ordinary save files stay as they were.
 */
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/files.h"
#include "playfield/builder.h"
#include "services/messenger.h"
#include "shell/game_manager.h"
#include "support/war_scene.h"

namespace {

using RankWarScene = GameTest;

TEST_F(RankWarScene, KeepsItsMoneyAndFloorsForOnePeriodInAFileOfItsOwn) {
    Player& player = LaunchPlaying();
    Builder::SetLevelUp(2);
    // Saved before the war begins, so that there is ordinary progress on disk to compare and to
    // return to.
    GameManager::SaveAllData();
    const auto progress = [] { return std::pair(moneymanager::GetMoney(), Builder::Floor); };
    const auto ordinary = progress();
    // A file that can't be read counts as "none", so one that the war created would show as a
    // difference too.
    const auto ordinary_files = [] {
        std::string contents;
        for (const char* prefix : {"/SaveData", "/BuildData"}) {
            contents += Files::Read(SaveFile::PathOf(prefix, Messenger::user_info.user_id)).value_or("none");
        }
        return contents;
    };
    const std::string files_before = ordinary_files();

    EnterRankWarScene(player, "spring");
    EXPECT_EQ(progress(), std::pair(Money(), 0));
    moneymanager::AddMoney("300");
    Builder::SetLevelUp(4);
    GameManager::SaveAllData();

    EnterRankWarScene(player, "spring");
    EXPECT_EQ(progress(), std::pair(Money("300"), 4));
    EnterRankWarScene(player, "summer");
    EXPECT_EQ(progress(), std::pair(Money(), 0));
    EXPECT_EQ(ordinary_files(), files_before);

    EnterGameScene(player);
    EXPECT_EQ(progress(), ordinary);
}

}  // namespace
