// The way from the first logo into the game.

#include "playtest/player.h"
#include "shell/logo_scene.h"
#include "shell/scene_names.h"

namespace {

constexpr std::string_view kChooserTitle = "게임 정보 불러오기";

void Choose(Player& player, Player::From source) {
    const bool local = source == Player::From::Local;
    // The button only proposes a save. The state is compared before confirming, so a refused
    // choice throws here and the wrong save is not loaded.
    player.Press(local ? "내 폰" : "누브라");
    if (player.Sees("닫기")) player.Press("닫기");
    if (LogoScene::DataLoadState != (local ? LogoScene::LOADSTATE_LOCAL : LogoScene::LOADSTATE_ForNUVRA)) {
        throw PlayFailure("the chooser does not allow that save");
    }
    player.Press("확인");
}

}  // namespace

void Player::Start(From source) {
    constexpr int kMostSteps = 300;
    constexpr double kStepSeconds = 0.2;
    const auto in_game = [] { return Stage::SceneName() == kGameScene; };

    // No button is pressed until the logout message has gone.
    WaitUntil([this] { return !Sees("로그아웃을 위해"); }, "the logout");

    bool has_chosen = false;
    // Each pass reacts to whatever is on screen, so screens that do not appear are simply passed
    // over. 300 steps of 0.2 s allow about 60 seconds of waiting.
    for (int step = 0; !in_game(); ++step) {
        if (step == kMostSteps) throw PlayFailure("the game did not start");
        if (Sees(kChooserTitle)) {
            // Leaves the chooser open for the script to work with.
            if (source == From::Chooser) return;
            Choose(*this, source);
            has_chosen = true;
        } else if (Sees("약관에 동의합니다")) {
            Press("약관에 동의합니다");
            Press("확인");
        } else if (Sees("누브라 로그인")) {
            Press("누브라 로그인");
        } else if (Stage::SceneName() == kFirstScene || Sees("터치하면 넘어갑니다")) {
            Tap(kScreen.Centre());
        }
        // Gives the screen time to react before it is looked at again, but stops on the frame that
        // enters the game.
        for (double waited = 0; waited < kStepSeconds && !in_game(); waited += kFrameSeconds) Frame();
    }
    // A local start may reach the game without a chooser; the other sources may not.
    if (source != From::Local && !has_chosen) throw PlayFailure("there was no save to choose");
}
