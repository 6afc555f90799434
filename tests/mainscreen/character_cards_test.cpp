/*
 * Plays through the character shop: buying, cloning and levelling characters, the cat's errands
 * and the rebirth. Tests write gems, levels and play time straight into the game's static fields,
 * bring a card into view, press its buttons, and then check both the message and the balance.
 * Balances are mostly set to the exact price or one below it, so each test sits on the edge
 * between refusal and purchase.
 */
#include "economy/moneymanager.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"
#include "support/page_fixture.h"

namespace {

class CharacterCards : public PageFixture {
protected:
    // Card 0 is the main character's, so slot n is on card n + 1: slot 2 is shown by card 3. The
    // character is granted without spending gems, and the level is written after that.
    void ShowOwned(int slot, int level = 0) {
        charactercontrol::Instance->BuySubRod(slot);
        charactercontrol::SubCharLevels[slot] = level;
        ShowCard(slot + 1);
    }
};

TEST_F(CharacterCards, ALockedCardSellsNothingUntilItsConditionIsMet) {
    moneymanager::Jam = "50";
    ShowCard(4);
    PressFirst("50잼");
    ExpectMessage("구입조건을\n달성해야합니다.");
    player->Press("초당증가금");
    player->Expect("캐릭터를 구입하면 초당증가금 미니게임을 플레이할 수 있습니다!");
    player->Press("예");

    // Ten roulette spins meet this card's condition. The 50 gems were not touched by the refusal
    // above, so they pay the price exactly.
    PlayInfoManager::RulletCount = 10;
    Buy("50잼");
    ExpectMessage("캐릭터 개방!");
    player->Expect("룰렛 당첨확률 : 보유금 10배 7.92% / 초당증가금 11배 7.92%");
    EXPECT_EQ(moneymanager::GetJam(), "0");
    EXPECT_EQ(Logged("retention buyCharacter"), 1);
}

TEST_F(CharacterCards, TheLastCardIsForSaleFromTheStartAndEachCardStatesItsEffect) {
    moneymanager::Jam = "100";
    ShowCard(9);
    // Above it, the cat's card asks as much.
    player->Tap({555, 875});
    player->Press("예");
    ExpectMessage("캐릭터 개방!");
    player->Expect("고유효과 : 5분마다 재산의 100%의 비자금 획득");

    for (const auto& [slot, line] : {std::pair{charactercontrol::kBuildSlot, "고유효과 : 증축비용 감소 5.0%"},
                                     {charactercontrol::kGoldSlot, "고유효과 : 황금돈 효과 증가 2.00배"}}) {
        ShowOwned(slot);
        player->Expect(line);
    }
}

TEST_F(CharacterCards, TheUnicornIsAlsoSoldForMoney) {
    const Money price("3", 36);
    moneymanager::Menu2LevelUp(300);
    ShowCard(2);
    player->Press(price.ToWon());
    ExpectMessage("금액이 부족합니다.");

    // A wallet equal to the price must be enough, and the purchase must leave nothing in it.
    moneymanager::total_money = price;
    player->Tap({555, 308});
    ExpectMessage("캐릭터 개방!");
    EXPECT_TRUE(moneymanager::GetMoney().IsZero());
    EXPECT_EQ(charactercontrol::GetSubRodLevel(1), 0);
}

TEST_F(CharacterCards, ClonesGrowDearerUpToAHundred) {
    // The next clone costs ten gems per level held: 99 * 10 = 990, so 989 is one short.
    charactercontrol::MainCloneLevel = 99;
    moneymanager::Jam = "989";
    ShowCard(0);
    player->Press("복제 / 990잼");
    ExpectMessage("잼이 부족합니다.");

    moneymanager::Jam = "2000";
    Buy("복제 / 990잼");
    ExpectMessage("캐릭터 복제!");
    // 2000 - 990 leaves 1010 gems, enough for the 1000 on the button, so the refusal comes from
    // the limit of 100 and not from the balance.
    player->Press("복제 / 1000잼");
    ExpectMessage("더이상 복제할 수 없습니다.");

    ShowOwned(2);
    Buy("복제 / 10잼");
    EXPECT_EQ(charactercontrol::GetSubCloneLevel(2), 2);
    EXPECT_EQ(moneymanager::GetJam(), "1000");

    // A clone won while the question is open makes the one bought dearer.
    player->Press("복제 / 20잼");
    // BuySubClone takes 3 for slot 2, unlike BuySubRod, which takes the slot itself. It lifts the
    // level from 2 to 3 while the question still quotes 20, so the answer is charged at 3 * 10:
    // 1000 - 30 = 970.
    charactercontrol::Instance->BuySubClone(3);
    player->Press("예");
    EXPECT_EQ(charactercontrol::GetSubCloneLevel(2), 4);
    EXPECT_EQ(moneymanager::GetJam(), "970");
}

TEST_F(CharacterCards, ALevelUpHidesAllLevelUpButtonsForASecond) {
    moneymanager::Jam = "10";
    // Slot 1 is owned only to have a second level-up button in view. Slot 0 reaches its maximum at
    // 200 and loses its button for good, so the single button back after 1.1 seconds is slot 1's.
    ShowOwned(1);
    ShowOwned(0, 199);
    Buy("레벨업 / 10잼");
    player->Expect("캐릭터레벨 : MAX");
    player->Wait(0.9);
    player->Absent("레벨업 / 10잼");
    player->Wait(0.2);
    EXPECT_EQ(player->Texts("레벨업 / 10잼").size(), 1u);
    EXPECT_EQ(moneymanager::GetJam(), "0");
}

TEST_F(CharacterCards, DraggingToTheLastCardAndBackAsksNothing) {
    moneymanager::Jam = "100000";
    ShowCard(0);
    // The first pass drags up to the last card and the second drags back down. With gems to spare,
    // a drag mistaken for a press on a buy button would open a question instead of being refused
    // for lack of gems.
    for (const auto& [from, to] : {std::pair{Vec2{530, 940}, Vec2{530, 340}}, {Vec2{530, 340}, Vec2{530, 940}}}) {
        for (int drag = 0; drag < 4; ++drag) player->Drag(from, to);
        player->Wait(2);
        EXPECT_FALSE(Ui().isOnJamusePopup());
        EXPECT_FALSE(Ui().isOnPopup());
        if (from.y > to.y) player->Expect("-구입조건 : X");
    }
    EXPECT_EQ(Ui().menu2_sub.scroll, 0);
    EXPECT_EQ(moneymanager::GetJam(), "100000");
}

TEST_F(CharacterCards, TheCatStopsAtLevelAHundredAndRunsErrands) {
    moneymanager::Jam = "100";
    ShowOwned(charactercontrol::kCatSlot, 99);
    player->Expect("아이템 획득 소요시간 : 10.5분");
    Buy("레벨업");
    // Level-up buttons hide for a second after a level-up. Without this wait their absence would
    // not prove that level 100 is the last.
    player->Wait(2);
    player->Expect("아이템 획득 소요시간 : 10분");
    player->Absent("레벨업");
    player->Absent("복제");

    Buy("아이템 받기");
    player->Until("그럼 갔다오겠다냥! 10분은");
    player->Press("예");
    player->Press("아이템 받기");
    player->Until("더 기다려야한다냥!");
}

TEST_F(CharacterCards, TheGiftCharacterIsNotForSaleAndHasNoLevel) {
    ShowCard(6);
    EXPECT_EQ(player->Texts("-구입조건").size(), 2u);
    ShowOwned(charactercontrol::kGiftSlot);
    player->Expect("복제 / 10잼");
    player->Absent("레벨");
}

TEST_F(CharacterCards, RebirthNeedsAHundredHoursOfPlay) {
    ShowOwned(charactercontrol::kRebirthSlot);
    player->Absent("레벨업");
    player->Press("환생하기");
    // Switched off so that it does not add to the play time set below, which is one second short
    // of 100 * 3600 = 360,000.
    PlayInfoManager::Instance->enabled = false;
    PlayInfoManager::PlayTime = 359'999;
    player->Back();
    player->Expect("환생조건 : 플레이타임 100시간 이상");

    PlayInfoManager::PlayTime = 360'000;
    player->Frame();
    player->Press("환생하기");
    EXPECT_TRUE(Ui().IsRebirthBoardShown());
    player->Absent("절대불가");
}

TEST_F(CharacterCards, TheRebirthPopupRefusesAWrongNumberAndItsCancelClosesTheBoard) {
    ShowOwned(charactercontrol::kRebirthSlot);
    PlayInfoManager::PlayTime = 360'000;
    for (int press = 0; press < 2; ++press) player->Press("환생하기");
    player->Press("돌리기");
    // No member number has been typed, so the popup must refuse and `isrullet_on` must stay false.
    player->Press("환생하기");
    player->Expect("회원번호를 잘못 입력하였습니다.");
    EXPECT_FALSE(Ui().isrullet_on);

    player->Press("취소");
    EXPECT_FALSE(Ui().isOnMenu());
    EXPECT_FALSE(Ui().IsRebirthBoardShown());
}

}  // namespace
