/*
 * Feeds the readers of the field's saved records with sound, old, broken and missing text, and
 * checks the outcome mostly by writing the state out again. Records arrive directly, from the
 * game's own files or as a section of the combined save. The character tests compare against two
 * reference records, an empty field and a well-filled one. The last test takes the whole way
 * through quitting and launching again.
 */
#include "economy/save_file.h"
#include "engine/preferences.h"
#include "field_fixture.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/support_obj_manager.h"
#include "services/messenger.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::StartsWith;
using FieldRecords = FieldTest;

// Nine slots come first, each with its wand level, character level and clone count. A wand level
// of -1 means that nobody stands there, which is why a fresh slot reads -1,0,1.
const std::string kFresh =
    "-1,0,1|-1,0,1|-1,0,1|-1,0,1|-1,0,1|-1,0,1|-1,0,1|-1,0,1|-1,0,1|/0|0|0.00|99991231235959|99991231235959/"
    "0001010100/00010101000000/1/00010101000000";
// Slot 2 holds the highest values of all three fields, 1649, 200 and 100. Six slots have a wand
// level of 0 or more, so six characters are drawn.
const std::string kVeteran =
    "3,12,2|-1,0,1|1649,200,100|0,0,1|-1,0,1|7,0,1|0,5,1|-1,0,1|4,1,9|/7|3|12.35|20260301090000|99991231235959/"
    "2015070413/20260302095000/42/20260302095900";

TEST_F(FieldRecords, TheCharacterRecordReadsBackAsWritten) {
    LaunchCalm();
    Field().LoadData(kVeteran);
    EXPECT_EQ(charactercontrol::GetSaveData(), kVeteran);
    charactercontrol::SetZero();
    EXPECT_EQ(charactercontrol::GetSaveData(), kFresh);
}

TEST_F(FieldRecords, OlderCharacterRecordsLoadAndBrokenOnesAreRefused) {
    LaunchCalm();
    // A missing or empty field takes its default, so "3,12" gains a clone count of 1, and a slot
    // that is no record at all stays empty. The next record lacks the last section, which then
    // gets its fresh values.
    Field().LoadData("3,12|junk|5,1,|");
    EXPECT_THAT(charactercontrol::GetSaveData(), StartsWith("3,12,1|-1,0,1|5,1,1|-1,0,1|"));
    Field().LoadData("|/2|1|4.50|20260302100000|20260302100009");
    EXPECT_THAT(
        charactercontrol::GetSaveData(),
        testing::EndsWith("/2|1|4.50|20260302100000|20260302100009/0001010100/00010101000000/1/00010101000000"));

    // In turn: a wand level above the top of 1649, one below -1, one that is no number, an empty
    // second section, and a nan among its numbers.
    for (const char* broken :
         {"1650,0,1|", "-2,0,1|", "x,0|", "0,0,1|/", "0,0,1|/1|1|nan|20260302100000|20260302100009"}) {
        EXPECT_THROW(Field().LoadData(broken), RecordError) << broken;
    }
}

TEST_F(FieldRecords, ABrokenCharacterFileLeavesNobodyOnTheField) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        player.Quit();
        // Written after Quit, which saves the game and would replace this record. Slot 0 is sound
        // and slot 1 is not; the checks below expect slot 0 to be empty as well, so nothing is
        // taken from a half-good file.
        SaveFile::Write(charactercontrol::SaveDataPath, "5,0,1|99999,0,1|");
    });
    LaunchCalm();
    EXPECT_EQ(charactercontrol::GetSubRodLevel(0), -1);
    EXPECT_THAT(Drawn("Character/sub_"), IsEmpty());
    EXPECT_EQ(Logged("SubCharacterData"), 1 + Logged(".damaged"));
}

TEST_F(FieldRecords, CharactersFallBackOnTheMessengersCopy) {
    LaunchCalm();
    // The messenger's copy is consulted when the local file is gone. The characters' section lies
    // between "~" and ";".
    SaveFile::Delete(charactercontrol::SaveDataPath);
    Messenger::user_info.privateData = "a$b#&c^d~" + kVeteran + ";e*f";
    Field().LoadDataFromLocal();
    EXPECT_EQ(charactercontrol::GetSaveData(), kVeteran);

    // Without a "~" there is no section for the characters, and they start afresh.
    Field().LoadDataFromNuvra("a$b#&c^d");
    EXPECT_EQ(charactercontrol::GetSaveData(), kFresh);
}

TEST_F(FieldRecords, TheBuildingAndTheCharactersLoadFromTheCombinedSave) {
    LaunchCalm();
    Builder::LoadDataFromNuvra("a$b#&7/777,3");
    EXPECT_EQ(Builder::GetSaveData(), "7/777,3");
    // The building's section starts at "&". Unlike the characters, the building keeps what it had
    // when the section is missing.
    Builder::LoadDataFromNuvra("a$b#");
    EXPECT_EQ(Builder::GetSaveData(), "7/777,3");

    GameManager::ServerSaveData = "a$b#&8/888,3^d~" + kVeteran + ";e*f";
    Builder::LoadDataFromServer();
    Field().LoadDataFromServer();
    EXPECT_EQ(Builder::GetSaveData(), "8/888,3");
    EXPECT_EQ(charactercontrol::GetSaveData(), kVeteran);
}

TEST_F(FieldRecords, TheRankingWarsBuildingLastsForOnePeriod) {
    LaunchCalm();
    SaveFile::Write(SaveFile::Open("/RankWar2Data", Messenger::user_info.user_id), "spring#economy#9/999,3#");
    // The period that fits comes first, so the second pass finds nine levels that a record of
    // another period must clear.
    for (const auto& [period, levels] : {std::pair{"spring", 9}, {"summer", 0}}) {
        RankWarInfoManager::WarCount = period;
        Builder::LoadDataForWar();
        EXPECT_EQ(Builder::Floor, levels);
    }
}

TEST_F(FieldRecords, EverythingIsThereAgainAfterARestart) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        Calm();
        Field().LoadData(kVeteran);
        Builder::SetZero();
        Builder::SetLevelUp(3);
        SupportObjManager::SetZero();
        SupportObjManager::AddSupportObj(Clock::Now());
        SupportObjManager::AddSupportObj(Clock::Now());
        Preferences::SetString(charactercontrol::SkinSaveKey, charactercontrol::Skinset_Winter);
        ingameUI::Instance->SetLowQualityMode(true);
        player.Quit();
    });
    Player& player = LaunchCalm();
    EXPECT_EQ(charactercontrol::GetSaveData(), kVeteran);
    EXPECT_EQ(Builder::GetSaveData(), "3/133,3");
    EXPECT_THAT(Drawn("Character/sub_"), SizeIs(6));
    // The counts with an x are clones from the record, 30층 comes from three levels of the
    // building, and 12.35 is drawn rounded as 12.4.
    for (const char* text : {"x42", "x100", "x9", "30층", "친구x2", "12.4"}) player.Expect(text);

    EXPECT_THAT(Drawn("Field/Cloud/winter"), SizeIs(1));
    EXPECT_EQ(moneyapear::Instance->Money_Img, Picture("Field/Money/winter_normal"));
    EXPECT_FALSE(moneyapear::isShow);
    // Slot 2 has its hundred clones, which would draw the effect. Its absence shows that the low
    // quality setting survived the restart.
    EXPECT_THAT(Drawn("Field/clone_aura"), IsEmpty()) << "the hundred clones' effect stays off";
}

}  // namespace
