/*
 * Opens the choosers for a character level and for a clone directly, without winning them first,
 * and picks from them by touch. Each chooser is a scrolling list in which owned, full and locked
 * characters look different, and a pick closes it. The later tests stack a chooser with a popup,
 * the bingo result and the social screen, to check what is drawn on top and what takes the touch.
 */
#include <algorithm>

#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/roulette/reward_fixture.h"

namespace {

class Choosers : public RewardTest {
protected:
    void SetUp() override { Begin(); }

    int CountSeen(std::string_view part) const { return static_cast<int>(player->Texts(part).size()); }
};

TEST_F(Choosers, TheLevelChooserOffersSixCharactersAndTakesOnePick) {
    OwnCharacter(charactercontrol::kPotionSlot);
    OwnCharacter(charactercontrol::kGiftSlot);
    OwnCharacter(charactercontrol::kTreasureSlot);
    charactercontrol::SubCharLevels[charactercontrol::kPotionSlot] = charactercontrol::kMaxCharLevel;
    Ui().isPointRullet_CharLevelup = true;
    player->Frame();

    player->Expect("레벨 최대치");
    EXPECT_EQ(CountSeen("캐릭터 미개방"), 4);
    EXPECT_EQ(CountSeen("레벨업"), 0);
    player->Drag({300, 900}, {300, 500});
    // Dragging 400 pixels moves the list by one row of 146 and no further: five of the six rows
    // fit, so only one is hidden.
    EXPECT_EQ(Ui().rullet_char.scroll, -146);
    EXPECT_EQ(CountSeen("현재 레벨"), 5);
    player->Expect("5분마다 비자금 획득");

    player->Press("레벨업");
    EXPECT_EQ(charactercontrol::GetSubCharLevel(charactercontrol::kTreasureSlot), 1);
    // This character is owned as well, so the pick could have gone to the wrong one.
    EXPECT_EQ(charactercontrol::GetSubCharLevel(charactercontrol::kGiftSlot), 0);
    EXPECT_FALSE(Ui().isPointRullet_CharLevelup);
    player->Until("캐릭터 레벨 업!");
    player->Absent("현재 레벨");
}

TEST_F(Choosers, TheCloneChooserPassesOverTheCatAndFullCharacters) {
    OwnCharacter(charactercontrol::kPotionSlot);
    charactercontrol::SubCloneLevels[charactercontrol::kPotionSlot] = charactercontrol::kMaxClones;
    Ui().SetCharCloneBonus();
    player->Frame();
    player->Expect("복제 최대치");
    player->Drag({300, 900}, {300, 300});
    player->Expect("귀여운 고양이");
    // Returns to the top, where the main character has its button. The cat and the full character
    // offer none.
    player->Drag({300, 300}, {300, 900});
    player->Drag({300, 300}, {300, 900});

    player->Press("복제");
    EXPECT_EQ(charactercontrol::GetMainCloneCount(), 2);
    EXPECT_FALSE(Ui().isVIPRullet_CharAddClone);
    player->Until("캐릭터 복제!");
}

TEST_F(Choosers, APopupLiesOverAPendingChooserAndItsButtonsWaitForIt) {
    Ui().SetCharCloneBonus();
    Ui().SetPopup("6빙고 보상으로\n캐릭터 복제가 주어집니다!!");
    player->Frame();
    const auto texts = player->Texts();
    const auto position_of = [&](std::string_view part) {
        return std::ranges::find_if(texts,
                                    [&](const VisibleText& seen) { return seen.text.find(part) != std::string::npos; });
    };
    ASSERT_NE(position_of("캐릭터 복제가"), texts.end());
    // Texts come in the order they are drawn, so a later position means that the popup lies over
    // the chooser.
    EXPECT_GT(position_of("캐릭터 복제가"), position_of("현재 복제수"));

    // This is the clone button in the first row, at y 311. The popup covers it, so the count stays
    // at 1.
    player->Tap({455, 238 + 43 + 30});
    EXPECT_EQ(charactercontrol::GetMainCloneCount(), 1);
    player->Press("예");
    EXPECT_FALSE(Ui().isOnPopup());
    player->Press("복제");
    EXPECT_EQ(charactercontrol::GetMainCloneCount(), 2);
}

TEST_F(Choosers, AChooserAndTheBingoResultStandInFrontOfTheSocialScreen) {
    player->Press("친구");
    Ui().SetCharCloneBonus();
    BingoManager::Instance->SetMenu(true);
    player->Frame();
    player->Press("복제");
    EXPECT_EQ(charactercontrol::GetMainCloneCount(), 2);
    player->Press("확인");
    EXPECT_FALSE(BingoManager::Instance->isOnUI());
    // With both closed, the social screen is still open beneath them.
    player->Expect("한번 초대한 친구는");
}

}  // namespace
