// Bingo and the wing gems, which are both caught with two fingers.

#include <functional>
#include <string_view>
#include <utility>

#include "achievements/ability_manager.h"
#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/moneymanager.h"
#include "engine/input.h"
#include "engine/screen_rate.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"
#include "support/game_test.h"

namespace {

// A card is stored as 25 marks, each 0 or 1, followed by its order: the letters a to y, each used
// once.
const std::string kPlainOrder = "abcdefghijklmnopqrstuvwxy";

// With every draw at its low end, a pair appears here after 75 hits and bears the first two unmarked numbers.
constexpr Vec2 kUpper = SpriteObject::ToReference({-2.5f, 2});
constexpr Vec2 kLower = SpriteObject::ToReference({-2.5f, -6});
constexpr int kHits = 75;

// Has to run in each launch before the first hits, because the places of the balls depend on the
// pinned draws.
void Prepare() {
    AbilityManager::Instance->enabled = false;
    moneymanager::Jam = "0";
    PinDraws(0);
}

// The fingers all go down before the frame, so the game sees them together. Naming a place twice
// puts two fingers on the same ball.
void Touch(Player& player, std::initializer_list<Vec2> places) {
    int fingers = 0;
    for (const Vec2 place : places) player.Down(fingers++, place);
    player.Frame();
    while (fingers > 0) player.Up(--fingers);
    player.Frame();
}

void Hit(Player& player, int times) {
    // Calls the manager directly, so that 75 hits fit into one frame and no taps land on the
    // balls.
    for (int hit = 0; hit < times; ++hit) BingoManager::Instance->OnTouch();
    player.Frame();
}

void CatchNextPair(Player& player) {
    Hit(player, kHits);
    Touch(player, {kUpper, kLower});
}

using BingoTest = GameTest;

TEST_F(BingoTest, OnlyTwoFingersCatchAndOnlyInTime) {
    Player& player = LaunchPlaying();
    Prepare();
    BingoManager::Instance->LoadData(std::string(25, '0') + kPlainOrder);
    Hit(player, kHits - 1);
    EXPECT_EQ(player.recorder.effects["minigame_shot"], 0);
    // A real tap supplies the 75th hit, which shows that tapping the play field counts towards the
    // pair.
    player.Tap({320, 700});
    player.WaitUntil([&] { return player.recorder.effects["minigame_shot"] == 1; }, "the balls");

    // Neither one finger nor two on the same ball catches anything, and after five seconds the
    // pair is gone. The count therefore still stands at 20.
    Touch(player, {kUpper});
    Touch(player, {kLower, kLower});
    player.Wait(5);
    Touch(player, {kUpper, kLower});
    player.Expect("남은횟수 : 20/20");

    CatchNextPair(player);
    player.Expect("남은횟수 : 18/20");
    EXPECT_EQ(moneymanager::Jam, "4");
}

TEST_F(BingoTest, BallsUnderAScreenCannotBeCaught) {
    Player& player = LaunchPlaying();
    Prepare();
    // Counts the bank's tip as seen, so that it doesn't appear when the tab is tapped.
    moneymanager::PassTutorial_Bank = true;
    BingoManager::Instance->LoadData(std::string(25, '0') + kPlainOrder);
    constexpr Vec2 kBankTab{25, 390};
    // The social screen is drawn by the GUI; the bank's panel and the roulette board are pictures in front of the
    // balls.
    const std::pair<std::string_view, std::function<void()>> screens[] = {
        {"social", [&] { player.Press("친구"); }},
        {"bank", [&] { player.Tap(kBankTab); }},
        {"roulette", [&] { player.Press("룰렛"); }},
    };
    for (const auto& [screen, open] : screens) {
        Hit(player, kHits);
        open();
        player.Wait(0.5);
        Touch(player, {kUpper, kLower});
        EXPECT_THAT(BingoManager::GetSaveData(), testing::StartsWith(std::string(25, '0'))) << screen;
        player.Back();
        // Until the pair has gone.
        player.Wait(5);
    }

    // The same touch without a screen in front does catch the pair, so the earlier misses were not
    // due to wrong places. It marks the first two cells, so the covered pairs used up no numbers.
    Hit(player, kHits);
    Touch(player, {kUpper, kLower});
    EXPECT_THAT(BingoManager::GetSaveData(), testing::StartsWith("11" + std::string(23, '0')));
}

TEST_F(BingoTest, ACardIsPlayedToItsScoreAcrossARestart) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        Prepare();
        BingoManager::Instance->LoadData(std::string(25, '0') + kPlainOrder);
        // Six pairs give 12 marks. The four after the restart bring the card to 20, which fills
        // its first four rows and leaves the fifth empty: four lines.
        for (int pair = 0; pair < 6; ++pair) CatchNextPair(player);
        player.Quit();
    });
    Player& player = LaunchPlaying();
    const std::string saved = BingoManager::GetSaveData();
    EXPECT_EQ(saved, std::string(12, '1') + std::string(13, '0') + kPlainOrder);

    Prepare();
    BingoManager::Instance->LoadData(saved);
    for (int pair = 0; pair < 4; ++pair) CatchNextPair(player);
    player.Expect("4 빙고 완성 보상으로 잼 5개를 지급합니다!");
    EXPECT_EQ(moneymanager::Jam, "5");
    EXPECT_TRUE(ingameUI::Instance->isOnMenu());
    player.Press("확인");
    player.Expect("남은횟수 : 20/20");
    EXPECT_FALSE(ingameUI::Instance->isOnMenu());
}

TEST_F(BingoTest, TheTwentiethMarkScoresAndSixLinesGiveAClone) {
    Player& player = LaunchPlaying();
    Prepare();
    // The first ball leaves a card without a line; the second would have made one.
    BingoManager::Instance->LoadData("0011101111110111111011101" + kPlainOrder.substr(5) + kPlainOrder.substr(0, 5));
    // The card already has 19 marks, so one ball of the pair completes the twenty and the other no
    // longer counts.
    CatchNextPair(player);
    player.Expect("굿럭!");
    EXPECT_EQ(moneymanager::Jam, "0");

    // Marking the first cell, the twentieth mark, completes the first three rows, the first two
    // columns and one diagonal.
    const std::string six_lines = "0111111111111111100011001" + kPlainOrder.substr(5) + kPlainOrder.substr(0, 5);
    // At 100 clones no further one is given. That case runs first, while the flag for an added
    // clone is still unset. Each card pays 15 gems, and the balance carries over from 15 to 30.
    for (const int clones : {100, 99}) {
        // The last card's result lies over the balls.
        player.Press("확인");
        charactercontrol::MainCloneLevel = clones;
        BingoManager::Instance->LoadData(six_lines);
        CatchNextPair(player);
        EXPECT_EQ(moneymanager::Jam, clones < 100 ? "30" : "15");
        EXPECT_EQ(player.Sees("캐릭터 복제가 주어집니다!!"), clones < 100);
        EXPECT_EQ(ingameUI::Instance->isVIPRullet_CharAddClone, clones < 100);
    }
}

TEST_F(BingoTest, AnInvalidCardStartsAFreshOne) {
    LaunchPlaying();
    const std::string marks = "1" + std::string(24, '0');
    // In turn: too few marks, too short an order, a letter beyond y, a repeated letter, and a card
    // that already has its 20 marks.
    const std::string invalid[] = {"101", marks + "abc", marks + 'z' + kPlainOrder.substr(1),
                                   marks + 'b' + kPlainOrder.substr(1), std::string(20, '1') + "00000" + kPlainOrder};
    for (const std::string& text : invalid) {
        BingoManager::Instance->LoadData(text);
        EXPECT_THAT(BingoManager::GetSaveData(), testing::StartsWith(std::string(25, '0'))) << text;
    }
    EXPECT_EQ(Logged("bingo card is not valid"), std::ssize(invalid));

    // Marks without an order are accepted; the card keeps them and gets a new order of all 25
    // letters.
    BingoManager::Instance->LoadData(marks);
    EXPECT_THAT(BingoManager::GetSaveData(), testing::StartsWith(marks));
    EXPECT_TRUE(std::ranges::is_permutation(BingoManager::GetSaveData().substr(25), kPlainOrder));
}

TEST(BingoCardTest, DiagonalsCountAsLines) {
    // The marks form an X: both diagonals are full, but no row or column is.
    EXPECT_EQ(BingoCard::Parse("1000101010001000101010001").value().BingoCheck(), 2);
}

class WingGemTest : public GameTest {
protected:
    void StartFever() {
        Prepare();
        // Just under full, so that a single tap starts the fever.
        ui.fevergauge = 99.9f;
        player.Tap({320, 700});
        player.Until("아니요");
        player.Press("아니요");
        // From the second fever on, the flag is already set and this wait ends at once.
        player.WaitUntil([] { return moneymanager::PassTutorial_Fever; }, "the end of the fever's tip");
        player.Until("마우스는 하나를 우클릭");
    }

    void WaitForFeverEnd() {
        player.WaitUntil([this] { return ui.mState == ingameUI::MenuState::None; });
    }

    // Must be declared before ui: members are initialised in this order, and the launch has to
    // come before the instance is dereferenced.
    Player& player = LaunchPlaying();
    ingameUI& ui = *ingameUI::Instance;
};

TEST_F(WingGemTest, AMouseCatchesThemOnceInTheFever) {
    PlayInfoManager::RulletPoint = "98";
    StartFever();
    player.Tap(kUpper);
    EXPECT_EQ(PlayInfoManager::RulletPoint, "98");

    // The pinned finger stays down on the upper gem, so an ordinary tap on the lower one makes the
    // second finger. Tapping again adds nothing: 98 + 2 = 100.
    Input::Post(input_event::FingerDown{.touch = {-2, kUpper}, .pinned = true});
    player.Tap(kLower);
    player.Tap(kLower);
    EXPECT_EQ(PlayInfoManager::RulletPoint, "100");
    player.Absent("우클릭");
    WaitForFeverEnd();
    EXPECT_FALSE(ui.isOnMenu());
}

TEST_F(WingGemTest, TheHintKeepsClearOfTheButtonsAtTheEdges) {
    StartFever();
    const DrawList hints = Drawn("Pickup/hint");
    ASSERT_EQ(hints.size(), 1u);
    // Boxes are compared after their transforms, so that the hint and the buttons are measured in
    // the same space.
    const Rect hint = hints[0].transform.Bounds(hints[0].box);
    for (const std::string_view buttons : {"UI/round_", "UI/tab_"}) {
        for (const DrawItem& button : Drawn(buttons)) {
            EXPECT_TRUE(hint.Intersection(button.transform.Bounds(button.box)).IsEmpty()) << button.picture.Path();
        }
    }
}

TEST_F(WingGemTest, TheyStayForTenSecondsAfterTheFever) {
    // The late case runs first because it must leave the points at 0; after the other one they
    // stand at 2.
    for (const double seconds : {10.1, 9.9}) {
        StartFever();
        WaitForFeverEnd();
        player.Wait(seconds);
        EXPECT_EQ(ui.isOnMenu(), seconds < 10);
        Touch(player, {kUpper, kLower});
        EXPECT_EQ(PlayInfoManager::RulletPoint, seconds < 10 ? "2" : "0");
        player.Wait(1);
    }
}

}  // namespace
