/*
 * Tests the text record in which the economy is saved: fields ended by '|', read in order into
 * static members of moneymanager. The tests change single fields of one complete record through
 * With, load it, and compare the members or the text saved again. They cover older forms, damaged
 * fields and a new game. Since the members are static, what one load leaves behind is visible to
 * the next, and several checks depend on that.
 */
#include <random>

#include "economy/moneymanager.h"
#include "economy/price_tables.h"
#include "economy/record.h"
#include "engine/text.h"
#include "support/game_test.h"

namespace {

using Economy = moneymanager;

// Amounts are written as leading digits and a total length: "1500,4" is 1500. Field 4 lists 450
// levels separated by commas, where '!' stands for 999 and nothing for 0.
const std::string kFullRecord =
    "738020413648,20|1500,4|20000,5|3,,!," + std::string(447, ',') +
    "|14|1000,4!6000,4|2026-03-01 08:30:00|tftf|120|2026-03-01 09:00:00|500,3|2|2026-02-27 12:00:00|260301|99|4|17|1|"
    "2026-02-28 00:00:00|3|6|2603010910|2603010920|5|4|2603010930|";

/// The full record with one field, counted from 1, replaced.
std::string With(int field, std::string_view text) {
    std::vector<std::string_view> fields = Split(kFullRecord, '|');
    // The closing '|' makes Split return an empty last piece. Left in, it would be written back as
    // an additional field.
    fields.pop_back();
    fields[field - 1] = text;
    RecordWriter record;
    for (const std::string_view each : fields) record << each;
    return record.Text();
}

class EconomyRecord : public GameTest {
protected:
    EconomyRecord() {
        // No game is launched here, so the tables that LoadData fills with levels and prices must
        // be put in place first.
        Economy::Menu1_Nodes = PotionTable();
        Economy::Menu2_Nodes = WandTable();
    }

    static std::vector<int> WandLevels(int count) {
        std::vector<int> levels(count);
        for (int row = 0; row < count; ++row) levels[row] = Economy::Menu2_Nodes[row].level;
        return levels;
    }
};

TEST_F(EconomyRecord, ReadsAndWritesEveryField) {
    ASSERT_TRUE(Economy::LoadData(kFullRecord));
    EXPECT_EQ(Economy::GetSaveData(), kFullRecord);

    EXPECT_EQ(Economy::total_money, Money("738020413648", 20));
    EXPECT_EQ(Economy::money_per_sec, Money("1500"));
    EXPECT_EQ(Economy::Menu1_Nodes[0].price, Money("109"));
    EXPECT_EQ(Economy::Menu1_Nodes[2].level, 999);
    // Field 5 holds the total of 14 levels, dealt out three to a wand: 3 + 3 + 3 + 3 + 2.
    EXPECT_THAT(WandLevels(6), testing::ElementsAre(3, 3, 3, 3, 2, 0));
    EXPECT_EQ(Economy::Menu2_Nodes[0].price, Money("400"));
    EXPECT_EQ(Economy::GetInterestRate(), 2);
    EXPECT_TRUE(Economy::PassTutorial && Economy::PassTutorial_Fever && !Economy::PassTutorial_Bank);
    EXPECT_EQ(std::tuple(Economy::DailyGiftLevel, Economy::DailyMissionLevel, Economy::RulletAdCount),
              std::tuple(4, 3, 5));
    // Short times are read as year, month, day, hour and minute, two digits each: 2603010920.
    EXPECT_EQ(Economy::RulletVIPAdTime, At("2026-03-01 09:20:00"));
}

TEST_F(EconomyRecord, ANewGameKeepsOnlyTheMissionAndTheAdSpins) {
    Economy::LoadData(kFullRecord);
    Economy::SetZero();
    const std::string never = "0001-01-01 00:00:00";
    EXPECT_EQ(Economy::GetSaveData(), "0,1|0,1|1,1|" + std::string(450, ',') + "|1|0,1!0,1|" + never + "|ffff|0|" +
                                          never + "|0,1|0|" + never + "|010101|0|-1|0|0|2026-02-28 00:00:00|3|6|" +
                                          "0101010000|0101010000|5|4|0101010000|");
    EXPECT_EQ(Economy::Menu1_Nodes[0].price, Money("50"));
    EXPECT_EQ(Economy::Menu2_Nodes[0].price, Money("100"));

    // SetZero leaves one wand level, at a price of 100. SetZeroBack goes further: the price falls
    // to 50 and the gems become an empty text.
    Economy::SetZeroBack();
    EXPECT_EQ(Economy::Menu2_Nodes[0].price, Money("50"));
    EXPECT_EQ(Economy::Jam, "");
}

TEST_F(EconomyRecord, LoadsOlderAndShorterRecords) {
    Economy::Jam = "77";
    // In this older form field 5 lists the level of each wand, the bank's maximum has no digits
    // and falls back to 1000, and the record stops before the gems, which become 0 instead of
    // staying 77.
    ASSERT_TRUE(Economy::LoadData("12,5|3,1|9,1|1,2,|3,3,1,|500,3!,1|2016-01-05 오후 3:04:05|ttff"));
    EXPECT_EQ(Economy::total_money, Money("12000"));
    EXPECT_THAT(WandLevels(4), testing::ElementsAre(3, 3, 1, 0));
    EXPECT_EQ(Economy::money_per_get, Money("100"));
    EXPECT_EQ(Economy::bank_max_money, Money("1000"));
    EXPECT_EQ(Economy::bank_deposit_time, At("2016-01-05 15:04:05"));
    EXPECT_EQ(Economy::Jam, "0");

    Economy::DonateCount = 8;
    ASSERT_TRUE(Economy::LoadData("1,1|3,1|9,1||0|7,1|1/5/2016 3:04:05 PM|ttff|030|"));
    // A total of 0 still gives the first wand one level.
    EXPECT_EQ(Economy::Menu2_Nodes[0].level, 1);
    // Field 6 has no '!' here and is passed over, so the 500 of the previous load remains. The
    // missing DonateCount is likewise kept.
    EXPECT_EQ(Economy::bank_money, Money("500"));
    EXPECT_EQ(Economy::Jam, "30");
    EXPECT_EQ(Economy::DonateCount, 8);

    ASSERT_TRUE(Economy::LoadData(With(12, "")));
    EXPECT_EQ(Economy::DonateCount, 8);
    ASSERT_TRUE(Economy::LoadData(With(10, "9999-12-31 23:59:59")));
    // A last play in the year 9999 is read as never, so it cannot hold back the next spin.
    EXPECT_EQ(Economy::LastPlay, DateTime::Min());
    ASSERT_TRUE(Economy::LoadData(With(22, "2016-01-05 15:04:05")));
    EXPECT_EQ(Economy::RulletAdTime, At("2016-01-05 15:04:05"));
    ASSERT_TRUE(Economy::LoadData(With(5, "1650")));
    EXPECT_TRUE(Economy::isMaxUpgradeItem2());
}

TEST_F(EconomyRecord, ABadFieldEndsTheParseWithOneLogLine) {
    // Several texts are one step over a limit: 1000 for a level, 1651 for the wand total, 451
    // commas for 450 levels, month 13.
    const std::pair<int, std::string> cases[] = {
        {1, "5,-3"},    {1, "5,2000000000"}, {1, "12a,3"}, {2, "5"},    {4, "1000,"},
        {4, "-1,"},     {5, "1651"},         {5, "-3"},    {5, "3,4,"}, {4, std::string(451, ',')},
        {7, "soon"},    {8, "tt"},           {9, "1e9"},   {11, "500"}, {12, "99999999999"},
        {14, "261345"}, {16, "-7"},
    };
    int failures = 0;
    for (const auto& [field, text] : cases) {
        SCOPED_TRACE(text);
        Economy::SetZero();
        EXPECT_FALSE(Economy::LoadData(With(field, text)));
        EXPECT_EQ(Logged("can't parse"), ++failures);
        // Fields before the bad one stay loaded: the money has its 20 digits unless field 1 itself
        // failed, which leaves the single 0 of SetZero. The last field is never reached.
        EXPECT_EQ(Economy::total_money.length(), field == 1 ? 1 : 20);
        EXPECT_EQ(Economy::AbilitySlotAdTime, DateTime::Min());
    }
}

TEST_F(EconomyRecord, ARecordWithoutARateStartsANewGame) {
    // Field 1 is sound and read first, yet the money ends at zero: without a rate the whole game
    // starts anew.
    EXPECT_FALSE(Economy::LoadData(With(2, ",0")));
    EXPECT_TRUE(Economy::total_money.IsZero());
}

TEST_F(EconomyRecord, AnEmptyRecordLeavesAPlayableGame) {
    EXPECT_FALSE(Economy::LoadData(""));
    EXPECT_EQ(Economy::money_per_get, Money("1"));
    EXPECT_EQ(Economy::Jam, "0");
    EXPECT_GT(Economy::Menu1_Nodes[0].price_10, Economy::Menu1_Nodes[0].price);
}

TEST_F(EconomyRecord, WhateverIsLoadedSavesAsASoundRecord) {
    const auto check = [](const std::string& damaged) {
        // The result is ignored on purpose. Damage may be refused or accepted, but what is then
        // saved must load again.
        Economy::LoadData(damaged);
        EXPECT_FALSE(Economy::money_per_get.IsZero()) << damaged;
        EXPECT_TRUE(Economy::LoadData(Economy::GetSaveData())) << damaged;
    };
    // A short level list keeps the record small, so that cuts and random damage reach the other
    // fields more often.
    const std::string record = With(4, "3,,!,");
    for (std::size_t length = 0; length < record.size(); ++length) check(record.substr(0, length));

    std::mt19937 random(1);
    constexpr std::string_view kNoise = "0919|,!-@ x\xff";
    for (int round = 0; round < 1500; ++round) {
        std::string damaged = record;
        // Replaces up to three characters by up to eleven copies of one noise character. The
        // position is below the size, so replace cannot throw.
        damaged.replace(random() % damaged.size(), random() % 4, random() % 12, kNoise[random() % kNoise.size()]);
        check(damaged);
    }
}

TEST(PreviewDigits, ArePaddedToTheSavedLength) {
    const auto padded = [](std::string digits, std::string_view length) {
        Economy::LoadDataNumber(digits, length);
        return digits;
    };
    EXPECT_EQ(padded("738020413648", "14"), "73802041364800");
    EXPECT_EQ(padded("738020413648", "1005").size(), 1005u);
    // Without digits the length is not even looked at.
    EXPECT_EQ(padded("", "x"), "0");
    // An absurd length is refused before two billion zeros are appended.
    EXPECT_THROW(padded("5", "2000000000"), RecordError);
}

}  // namespace
