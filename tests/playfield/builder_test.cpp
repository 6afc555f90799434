/*
 * Checks the building panel: its tab, single and bulk purchases, and how levels are saved and
 * loaded. A level counts as ten floors on screen, and its price grows by about a tenth each time.
 * The save text holds the level, a slash and the next price. Tests start from no levels and a
 * given wallet with the panel slid open.
 */
#include "playfield/builder.h"

#include "economy/save_file.h"
#include "engine/preferences.h"
#include "field_fixture.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr Vec2 kClosedTab{30, 730};
constexpr Vec2 kOpenTab{370, 730};

class Building : public FieldTest {
protected:
    Player& LaunchWithPanel(const Money& wallet) {
        Player& player = LaunchCalm();
        Builder::SetZero();
        moneymanager::total_money = wallet;
        player.Tap(kClosedTab);
        player.Wait(0.3);
        return player;
    }
};

TEST_F(Building, TheTabOpensAndClosesThePanel) {
    Player& player = LaunchWithPanel({});
    player.Expect("+100층");
    // A hit on the field would earn 1000, so an empty wallet shows that the panel kept the touch.
    TapField(player, 1, {450, 560});
    EXPECT_EQ(Wallet(), "0");

    player.Tap(kOpenTab);
    player.Wait(0.3);
    player.Absent("+100층");

    player.Drag(kClosedTab, {30, 900});
    player.Drag({30, 900}, kClosedTab);
    EXPECT_FALSE(Builder::Instance->isOnUI()) << "the press and the release must both be on the tab";
}

TEST_F(Building, SellsOneLevelOrTenAndSavesAtOnce) {
    Player& player = LaunchWithPanel(Money("2000"));
    const int built_today = RankWarInfoManager::Today_BuildCount;

    player.Press("+10층");
    player.Until("100원으로\n건물 증축!");
    EXPECT_EQ(SaveFile::Read(Builder::SaveDataPath), "1/110,3");

    // 110 + 121 + 133 + 146 + 160 + 176 + 193 + 212 + 233 + 256
    player.Press("+100층\n1740원");
    EXPECT_EQ(Wallet(), "160");
    player.Expect("110층");
    EXPECT_EQ(RankWarInfoManager::Today_BuildCount - built_today, 11);

    // The next level costs 281 and only 160 is left, so the level and its price stay as they were.
    player.Press("+10층");
    player.Until("금액이 부족합니다.");
    EXPECT_EQ(Builder::GetSaveData(), "11/281,3");
}

TEST_F(Building, TheBeaverGivesADiscount) {
    Player& player = LaunchWithPanel(Money("95"));
    Field().BuySubRod(charactercontrol::kBuildSlot);
    player.Press("+10층");
    EXPECT_EQ(Wallet(), "0");
    // 95 paid for a level priced at 100, but the stored next price is the full 110.
    EXPECT_EQ(Builder::GetSaveData(), "1/110,3");
}

TEST_F(Building, BuildsAllThatTheWalletAllowsUpToAThousandLevels) {
    Player& player = LaunchWithPanel(Money("1000"));
    player.Press("가능한 만큼");
    // 100 + 110 + 121 + 133 + 146 + 160 + 176 = 946 buys seven levels and leaves 54, less than the
    // 193 for the eighth.
    player.Until("70층 만큼\n건물 증축!");
    EXPECT_EQ(Wallet(), "54");

    moneymanager::total_money = Money("1", 500);
    player.Press("가능한 만큼");
    EXPECT_EQ(Builder::Floor, 107) << "ten purchases in a frame";
    player.Until("10000층 만큼\n건물 증축!");
    // The 7 levels from before plus the most that one press can buy, 1000.
    EXPECT_EQ(Builder::Floor, 1007);
    EXPECT_EQ(SaveFile::Read(Builder::SaveDataPath), Builder::GetSaveData());
}

TEST_F(Building, PostsAStory) {
    Player& player = LaunchWithPanel({});
    player.Press("스토리에 자랑");
    player.Until("누브라스토리에 공유하였습니다!");
}

TEST_F(Building, LevelsWithoutAPriceGetOneDerived) {
    LaunchCalm();
    const auto load = [] {
        Builder::Instance->Load();
        Builder::SetLevelAll();
        return Builder::GetSaveData();
    };

    // A stored price is kept even if it is odd, like 777. A missing or unreadable one is derived:
    // level 5 gives 100 * 1.1^4, cut to 146. Negative levels become 0.
    for (const auto& [file, loaded] :
         {std::pair{"5/777,3", "5/777,3"}, {"5", "5/146,3"}, {"2/x", "2/110,3"}, {"-3/100,3", "0/100,3"}}) {
        SaveFile::Write(Builder::SaveDataPath, file);
        EXPECT_EQ(load(), loaded) << file;
    }

    // Levels under the key take precedence over the file written above.
    Preferences::SetInt(Builder::GetSaveKey(), 3);
    EXPECT_EQ(load(), "3/121,3");
    EXPECT_EQ(Preferences::GetInt(Builder::GetSaveKey()), 0);
    EXPECT_EQ(load(), "3/121,3") << "the levels have moved from the key to the file";
}

}  // namespace
