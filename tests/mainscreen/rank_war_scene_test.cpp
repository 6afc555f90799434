/*
 * Runs every test twice, once in the ordinary game scene and once in the rank war, and states
 * where the two must differ. `Either` takes the value for the war first and the one for the
 * ordinary scene second. The scene under test is GetParam(), and the base fixture has already
 * entered it when a test begins.
 */
#include <algorithm>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/crypto.h"
#include "engine/preferences.h"
#include "engine/stage.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/popup_texts.h"
#include "mainscreen/shop_parts.h"
#include "mainscreen/tutorial_manager.h"
#include "playfield/charactercontrol.h"
#include "shell/network_constant.h"
#include "support/war_scene.h"

namespace {

class MainScreenInEitherScene : public InEitherScene {
protected:
    void SetUp() override {
        InEitherScene::SetUp();
        // Comes after the base's SetUp, which launches the game.
        AbilityManager::Instance->enabled = false;
    }
};

TEST_P(MainScreenInEitherScene, TheLastCardRefusesARebirthInTheWar) {
    charactercontrol::Instance->BuySubRod(charactercontrol::kRebirthSlot);
    player->Press("마법봉");
    // Card 0 is the main character's, hence the 1 added to the slot. Scrolling down is negative.
    Ui().menu2_sub.JumpTo(-kShopRowHeight * (charactercontrol::kRebirthSlot + 1));
    player->Frame();
    player->Press("환생하기");
    EXPECT_EQ(Ui().mState, Either(ingameUI::MenuState::Menu2_Sub, ingameUI::MenuState::Rebirth));
    // The type is spelled out because the two literals are arrays of different lengths.
    EXPECT_EQ(Ui().Popup_Message, Either<std::string>("쩐의전쟁 참여중에는 사용할 수 없는 기능입니다.", ""));
}

TEST_P(MainScreenInEitherScene, TheOptionsRefuseALogoutInTheWar) {
    player->Press("설정");
    player->Press("로그아웃");
    EXPECT_EQ(Ui().Popup_Message,
              Either<std::string>("쩐의전쟁중에는 사용할 수 없습니다.", std::string(ingameUI::Popup_str_Logout)));
}

TEST_P(MainScreenInEitherScene, TheWarHasNoTutorialAndPassesItsSteps) {
    moneymanager::PassTutorial = moneymanager::PassTutorial_Bank = moneymanager::PassTutorial_Fever = false;
    // Saved before the scene is loaded again, so that it starts with all three tutorials still
    // open.
    moneymanager::SaveDate();
    Stage::LoadScene(GetParam());
    player->Wait(1);
    EXPECT_EQ(player->Sees("화면을 터치하면"), !InWar());
    EXPECT_EQ(TutorialManager::Instance->enabled, !InWar());
    EXPECT_EQ(std::tuple(moneymanager::PassTutorial, moneymanager::PassTutorial_Bank, moneymanager::PassTutorial_Fever),
              std::tuple(InWar(), InWar(), InWar()));
}

TEST_P(MainScreenInEitherScene, TheWarGreetsWithNeitherNoticeNorGiftButAsksForANickname) {
    const int notices = Logged("popup notice_main");
    const int gift_day = moneymanager::DailyGiftLevel;
    // A new day makes the daily gift due again. Notices are compared as a difference, since the
    // launch may have logged some already.
    player->SetClock(options.clock.AddDays(1));
    const std::vector<std::string> popups = InWar() ? EnterRankWarScene(*player) : EnterGameScene(*player);
    EXPECT_EQ(Logged("popup notice_main") - notices, Either(0, 1));
    EXPECT_EQ(moneymanager::DailyGiftLevel, Either(gift_day, gift_day + 1));
    EXPECT_EQ(std::ranges::count(popups, ingameUI::Popup_str_SetNickname), Either(1, 0));

    // The nickname is stored in Base64. Once there is one, the war no longer asks for it,
    // whichever scene the test started in.
    Preferences::SetString(NetworkConstant::GetNicknameKey(), Base64Encode("구름"));
    EXPECT_EQ(std::ranges::count(EnterRankWarScene(*player), ingameUI::Popup_str_SetNickname), 0);
}

INSTANTIATE_TEST_SUITE_P(, MainScreenInEitherScene, kEitherScene, SceneTestName);

}  // namespace
