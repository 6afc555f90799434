/*
 * Tests how achievement progress is written and read back, through a restart, the local file, an
 * old preference and a combined save. A record holds one token per entry in order, each closed by
 * a bar, with an exclamation mark for a complete one. The later tests start zeroed from Play(),
 * and those that load short records compare the rates of the first four entries.
 */
#include "achievements/achievement_test.h"
#include "economy/save_file.h"
#include "engine/preferences.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"

namespace {

using testing::FloatNear;
using testing::Pointwise;
using testing::StartsWith;

class AchievementRecord : public AchievementTest {
protected:
    static std::vector<float> FirstRates() {
        return {Entry(0).complete_rate, Entry(1).complete_rate, Entry(2).complete_rate, Entry(3).complete_rate};
    }
};

TEST_F(AchievementRecord, AllBonusesComeBackAfterARestartWithoutAnAnnouncement) {
    // In the order of Multipliers(). Each of them is 1 without bonuses, so the first gains 2 in
    // all.
    constexpr std::array kFull{3.f, 3.f, 4.5f, 2.5f, 4.f, 4.f, 4.99f, 2.5f, 2.5f};
    EarlierRun([&](Player& player) {
        ReachPlayField(player);
        for (const auto& entry : AbilityManager::Abilitys) {
            if (!entry->isComplete()) entry->Complete();
        }
        EXPECT_THAT(Multipliers(), Pointwise(FloatNear(1e-4f), kFull));
    });
    Launch().Start();
    EXPECT_EQ(AbilityManager::GetCompleteCount(), 175);
    EXPECT_THAT(Multipliers(), Pointwise(FloatNear(1e-4f), kFull));
    EXPECT_FALSE(AbilityUI::Instance->isOnUI());

    AbilityManager::SetZero();
    EXPECT_THAT(Multipliers(), testing::Each(1.f));
}

TEST_F(AchievementRecord, TheStartCatchesUpWithTheCounters) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        // The counters are set without raising their events. The values are the thresholds of
        // entries 7, 15 and 47, so whatever completes must come from the check at the start.
        PlayInfoManager::ClickCount = 1000;
        PlayInfoManager::OutrunCount = 1;
        PlayInfoManager::GoldCount = 10;
        GameManager::SaveAllData();
    });
    Launch().Start();
    EXPECT_TRUE(Entry(7).isComplete());
    EXPECT_TRUE(Entry(15).isComplete());
    EXPECT_FALSE(Entry(47).isComplete()) << "gold money waits for the next gold hit";
    EXPECT_TRUE(AbilityUI::Instance->isnewAbility);
}

TEST_F(AchievementRecord, ProgressIsRoundedButNeverUpToComplete) {
    Player& player = Play();
    // 37.4 goes down and 37.5 goes up, but 99.9 is written as 99: as 100 it would read back as
    // complete.
    for (std::size_t index = 0; const float rate : {100.f, 37.4f, 37.5f, 99.9f}) Entry(index++).LoadData(rate);
    const std::string record = AbilityManager::GetSaveData();
    EXPECT_THAT(record, StartsWith("!|37|38|99|0|"));
    EXPECT_EQ(std::ranges::count(record, '|'), 175);

    player.Pause();
    EXPECT_EQ(SaveFile::Read(data_folder.Path() + "/AbilityData" + options.settings.messenger.user_id), record);
}

TEST_F(AchievementRecord, ABadTokenCostsOnlyItsOwnEntry) {
    Play();
    // A token needs its closing bar, so the 7 that ends the second record is not read, and -4
    // becomes 0; neither makes a record unsound. An unreadable token does, yet the 5 behind the x
    // still goes to the third entry. The last record has 176 tokens, one too many.
    const struct {
        std::string record;
        std::vector<float> rates;
        bool is_sound;
    } cases[] = {
        {"!|12|", {100, 12, 0, 0}, true},
        {"100|2.5|-4|7", {100, 2.5f, 0, 0}, true},
        {"!|x|5|!|", {100, 0, 5, 100}, false},
        {"|nan|!!|9|", {0, 0, 0, 9}, false},
        {"", {0, 0, 0, 0}, true},
        {"3|" + AbilityManager::GetSaveData(), {3, 0, 0, 0}, false},
    };
    for (const auto& [record, rates, is_sound] : cases) {
        AbilityManager::SetZero();
        EXPECT_EQ(AbilityManager::LoadData(record), is_sound) << record;
        EXPECT_EQ(FirstRates(), rates) << record;
    }

    SaveFile::Write(AbilityManager::SaveDataPath, "!|x|5|");
    AbilityManager::LoadDataFromLocal();
    EXPECT_EQ(SaveFile::Read(AbilityManager::SaveDataPath + ".damaged"), "!|x|5|");
}

TEST_F(AchievementRecord, OnlyItsOwnSectionOfACombinedSaveIsRead) {
    Play();
    // The section runs from the dollar sign to the hash, or to the end if there is no hash.
    // Without a dollar sign nothing is read, even if tokens stand there.
    const std::pair<std::optional<std::string>, std::vector<float>> cases[] = {
        {"7|7|$!|3|#9|9|&", {100, 3, 0, 0}},
        {"7|$4|5|", {4, 5, 0, 0}},
        {"!|!|#", {0, 0, 0, 0}},
        {std::nullopt, {0, 0, 0, 0}},
    };
    // Nothing is zeroed between the cases, so each load must also clear the rates of the one
    // before: the 4 and 5 have to be gone in the third case.
    for (const auto& [private_data, rates] : cases) {
        AbilityManager::LoadDataFromNuvra(private_data);
        EXPECT_EQ(FirstRates(), rates) << private_data.value_or("none");

        GameManager::ServerSaveData = private_data.value_or("");
        AbilityManager::LoadDataFromServer();
        EXPECT_EQ(FirstRates(), rates) << GameManager::ServerSaveData;
    }
}

TEST_F(AchievementRecord, AnOldPreferenceReplacesTheFileAndDeletingRemovesBoth) {
    Play();
    const std::string key = "AbilityData" + options.settings.messenger.user_id;
    SaveFile::Write(AbilityManager::SaveDataPath, "!|!|");
    Preferences::SetString(key, "0|40|!|");
    // The first load takes the preference and empties it; the second must find the same rates in
    // the file.
    for (int load = 0; load < 2; ++load) {
        AbilityManager::LoadDataFromLocal();
        EXPECT_EQ(FirstRates(), (std::vector<float>{0, 40, 100, 0}));
        EXPECT_EQ(Preferences::GetString(key), "");
    }

    // One that is no record is kept aside, and the file is read in its place.
    SaveFile::Write(AbilityManager::SaveDataPath, "!|!|");
    for (const char* unreadable : {"garbage", "!|x|"}) {
        Preferences::SetString(key, unreadable);
        AbilityManager::LoadDataFromLocal();
        EXPECT_EQ(FirstRates(), (std::vector<float>{100, 100, 0, 0})) << unreadable;
        EXPECT_EQ(Preferences::GetString(key), "");
    }
    // The second unreadable value gets a number of its own instead of overwriting the first.
    const std::string kept = data_folder.Path() + "/preferences." + key + ".damaged";
    EXPECT_EQ(Files::Read(kept), "garbage");
    EXPECT_EQ(Files::Read(kept + ".2"), "!|x|");

    // The file still holds two complete entries, so a count of 0 shows that neither source was
    // left.
    Preferences::SetString(key, "!|");
    AbilityManager::DeleteData(options.settings.messenger.user_id);
    AbilityManager::LoadDataFromLocal();
    EXPECT_EQ(AbilityManager::GetCompleteCount(), 0);
}

}  // namespace
