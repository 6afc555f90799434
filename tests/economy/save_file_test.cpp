/*
 * Checks how save records reach the disk and come back: encrypted, readable by the openssl tool,
 * batched, and kept aside when they cannot be read. Many tests prepare a file or a legacy
 * preference, call Launch and then Start, which loads it, and compare moneymanager's state; Quit
 * or SaveDate writes the state back. Others use SaveFile alone and hold the data folder's lock
 * themselves. The ranking war's separate record and random damage to nine kinds of record are
 * covered too.
 */
#include "economy/save_file.h"

#include <fmt/core.h>

#include <cstdlib>
#include <random>

#include "economy/moneymanager.h"
#include "engine/preferences.h"
#include "engine/stage.h"
#include "shell/game_manager.h"
#include "shell/scene_names.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"
#include "support/war_scene.h"

namespace {

// Money of 4321 comes first and 55 gems near the end; no @ with an owner follows.
constexpr std::string_view kOldRecord = "4321,4|0,1|1,1||1|0,1!0,1|2016-01-05 15:04:05|tttt|55|";

class SaveFiles : public GameTest {
protected:
    // Lets a test use SaveFile without launching a game.
    SaveFiles() { SaveFile::SetCipher(options.settings.save.key, options.settings.save.iv); }

    /// Runs `openssl enc` on a file, with the game's key and vector.
    void OpenSsl(std::string_view direction, const std::string& from, const std::string& to) const {
        const auto hex = [](std::string_view bytes) {
            std::string text;
            for (const char byte : bytes) text += fmt::format("{:02x}", byte);
            return text;
        };
        // DES sits in OpenSSL's legacy provider, and naming one provider keeps the default one
        // from loading by itself, so both are named.
        const std::string command =
            fmt::format("openssl enc {} -des-cbc -provider legacy -provider default -K {} -iv {} -in '{}' -out '{}'",
                        direction, hex(options.settings.save.key), hex(options.settings.save.iv), from, to);
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    void WriteEconomyFile(std::string_view text) const {
        // The openssl tool does the encrypting, so the loading is tested on a file that SaveFile
        // did not write.
        Files::Write(plain_path, text);
        OpenSsl("-e", plain_path, economy_path);
    }

    const std::string user_id = options.settings.messenger.user_id;
    // Members are initialised in the order of declaration, so user_id must stay above. The id goes
    // in unescaped, which matches PathOf as long as it holds nothing to escape.
    const std::string economy_path = data_folder.Path() + "/SaveData" + user_id;
    const std::string plain_path = data_folder.Path() + "/plain.txt";
};

TEST_F(SaveFiles, ABatchWritesTheLastTextWhenItEnds) {
    const DataFolderLock lock(data_folder.Path());
    const std::string path = SaveFile::Open("/SaveData", user_id);
    {
        // The inner braces end the batch: until then nothing reaches the disk, and afterwards the
        // last text stands.
        const SaveFile::Batch batch;
        SaveFile::Write(path, "first");
        SaveFile::Write(path, "last");
        EXPECT_FALSE(Files::Exists(path));
    }
    EXPECT_EQ(SaveFile::Read(path), "last");
}

TEST_F(SaveFiles, AreExchangedWithOpenSsl) {
    // The owner after the @ is someone else, with a second @ in the name. The record must load all
    // the same and is later saved under the player's own id.
    WriteEconomyFile(std::string(kOldRecord) + "@someone@else");
    Player& player = Launch();
    player.Start();
    EXPECT_EQ(moneymanager::total_money, Money("4321"));
    EXPECT_EQ(Logged("can't parse"), 0);

    moneymanager::AddMoney("1");
    player.Quit();
    OpenSsl("-d", economy_path, plain_path);
    EXPECT_THAT(Files::Read(plain_path).value(), testing::StartsWith("4322,4|"));
    EXPECT_EQ(Files::Read(plain_path), moneymanager::GetSaveData() + '@' + user_id);
    EXPECT_FALSE(Files::Exists(economy_path + ".damaged"));
}

TEST_F(SaveFiles, AnUndecryptableOneIsKeptAndANewGameStarts) {
    // Ten bytes are no whole number of DES's eight-byte blocks, so decryption must fail.
    Files::Write(economy_path, "not a save");
    Player& player = Launch();
    player.Start();
    EXPECT_EQ(moneymanager::money_per_get, Money("1"));
    player.Quit();
    EXPECT_EQ(Files::Read(economy_path + ".damaged"), "not a save");
    EXPECT_TRUE(SaveFile::Read(economy_path));
}

TEST_F(SaveFiles, AMalformedOneIsKeptAndItsFirstFieldsLoad) {
    WriteEconomyFile("4321,4|0,1|1,1||99999|");
    const auto original = Files::Read(economy_path);
    // With this name taken, the new copy must go to ".damaged.2" and leave the earlier one alone.
    Files::Write(economy_path + ".damaged", "an earlier accident");
    Player& player = Launch();
    player.Start();
    player.Quit();
    EXPECT_EQ(moneymanager::total_money, Money("4321"));
    EXPECT_EQ(Files::Read(economy_path + ".damaged"), "an earlier accident");
    EXPECT_EQ(Files::Read(economy_path + ".damaged.2"), original);
}

TEST_F(SaveFiles, TheLegacyPreferenceWinsOnce) {
    WriteEconomyFile("9,1|0,1|1,1||1|0,1!0,1|2016-01-05 15:04:05|tttt");
    Player& player = Launch();
    // Set before Start, which does the loading. The preference beats the file's 9, moves into the
    // file and is emptied, so it cannot win again over later saves.
    Preferences::SetString("SaveData" + user_id, kOldRecord);
    player.Start();
    EXPECT_EQ(moneymanager::total_money, Money("4321"));
    EXPECT_EQ(Preferences::GetString("SaveData" + user_id), "");
    EXPECT_THAT(SaveFile::Read(economy_path).value_or(""), testing::StartsWith("4321,4|"));
}

TEST_F(SaveFiles, AnUnreadableLegacyPreferenceIsKeptAndGivesWayToTheFile) {
    const std::string key = "SaveData" + user_id;
    const std::string kept = data_folder.Path() + "/preferences." + key + ".damaged";
    WriteEconomyFile(std::string(kOldRecord) + "@" + user_id);
    Player& player = Launch();
    // Its first fields are readable, but the 9 must not replace the file's 4321; the text itself
    // is put aside in a file.
    Preferences::SetString(key, "9,1|0,1|1,1||garbage");
    player.Start();
    EXPECT_EQ(moneymanager::total_money, Money("4321"));
    EXPECT_EQ(Preferences::GetString(key), "");
    EXPECT_EQ(Files::Read(kept), "9,1|0,1|1,1||garbage");
    moneymanager::SaveDate();
    EXPECT_THAT(SaveFile::Read(economy_path).value_or(""), testing::StartsWith("4321,4|"));

    // Without a file, what could be read of it stays, as of a malformed file.
    Files::Remove(economy_path);
    Preferences::SetString(key, "77,2|garbage");
    moneymanager::LoadDataFromFile();
    EXPECT_EQ(moneymanager::total_money, Money("77"));
    EXPECT_EQ(Files::Read(kept + ".2"), "77,2|garbage");
}

TEST_F(SaveFiles, TheMessengerCopyIsTheTextBeforeTheFirstSeparator) {
    Launch().Start();
    moneymanager::LoadDataFromNuvra(std::string(kOldRecord) + "$!|#&");
    EXPECT_EQ(moneymanager::Jam, "55");
    // Without the separator the record's 55 gems are not taken and the count falls to 0.
    moneymanager::LoadDataFromNuvra(std::string(kOldRecord));
    EXPECT_EQ(moneymanager::Jam, "0");
}

TEST_F(SaveFiles, TheRankingWarPlaysOnAFileOfItsOwn) {
    Player& player = Launch();
    player.Start();
    moneymanager::total_money = Money("111");
    moneymanager::Jam = "9";
    moneymanager::SaveDate();
    const auto ordinary_save = Files::Read(economy_path);
    const auto enter_war = [&](std::string_view period) { EnterRankWarScene(player, period); };

    enter_war("first");
    // A new war starts without money, while the gems come along.
    EXPECT_EQ(std::pair(moneymanager::total_money, moneymanager::Jam), std::pair(Money(), std::string("9")));
    moneymanager::AddMoney("222");
    moneymanager::SaveDate();
    // Cleared in memory, so the 222 expected next must come from the war's own file.
    moneymanager::total_money = {};
    enter_war("first");
    EXPECT_EQ(moneymanager::total_money, Money("222"));
    enter_war("second");
    EXPECT_EQ(moneymanager::total_money, Money());
    EXPECT_EQ(Files::Read(economy_path), ordinary_save);
}

TEST_F(SaveFiles, NoGarbledRecordOfAnyOwnerStopsTheGame) {
    Player& player = LaunchPlaying();
    moneymanager::Jam = "100";
    moneymanager::BuyMenu3(13);
    player.Pause();
    GameManager::SaveAllData();
    player.Resume();

    std::map<std::string, std::string> records;
    for (const char* prefix : {"/SaveData", "/AbilityData", "/SupportObjData", "/BuildData", "/PlayInfoData",
                               "/SubCharacterData", "/RankWarInfoData", "/FeverData", "/InviteFriendData"}) {
        const std::string path = SaveFile::PathOf(prefix, user_id);
        // Calling value() on a missing record throws, so all nine kinds are known to take part.
        records[path] = SaveFile::Read(path).value();
    }

    const std::array noises{"", "-", "x", "|", ",", "2147483647", "-2147483648", "99999999999999999999", "9999999"};
    std::mt19937 random(1);
    for (int round = 0; round < 100; ++round) {
        // Taken by value, so each round damages the intact record and not the wreck of the round
        // before.
        for (auto [path, record] : records) {
            // Every fourth round loses the whole tail from a random place; the others insert a
            // noise or put it in place of one character.
            const std::size_t lost = round % 4 == 0 ? record.size() : random() % 2;
            SaveFile::Write(path, record.replace(random() % record.size(), lost, noises[random() % noises.size()]));
        }
        RankWarInfoManager::LoadDataFromLocal();
        Stage::LoadScene(kGameScene);
        player.Wait(0.1);
    }
    // Shows that the noise really reached the parsers: 100 rounds damage 900 records.
    EXPECT_GT(Logged("can't parse"), 100);
}

TEST_F(SaveFiles, AreWrittenOnlyWhileOpen) {
    const DataFolderLock lock(data_folder.Path());
    const std::string path = SaveFile::Open("/Notes", "1");
    SaveFile::Write(path, "mine");
    SaveFile::CloseAll();
    // Opening another file does not reopen the first, so the write that follows is dropped.
    SaveFile::Open("/Other", "1");
    SaveFile::Write(path, "blank");
    EXPECT_EQ(SaveFile::Read(path), "mine");

    SaveFile::Write(SaveFile::Open("/Notes", "1"), "back again");
    EXPECT_EQ(SaveFile::Read(path), "back again");
}

TEST_F(SaveFiles, StayInTheDataFolderWhateverTheUserId) {
    const DataFolderLock lock(data_folder.Path());
    // Slashes and dots in the id are escaped; as plain text this one would climb out of the
    // folder. An empty id adds nothing to the name.
    EXPECT_EQ(SaveFile::PathOf("/SaveData", "/../x"), Files::DataFolder() + "/SaveData%2F%2E%2E%2Fx");
    EXPECT_EQ(SaveFile::PathOf("/SaveData", ""), Files::DataFolder() + "/SaveData");
}

}  // namespace
