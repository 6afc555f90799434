/*
 * Runs a guessing game on two digits. The start callback draws them and resets the counter; the
 * dials then set Updown_MyVal, and the button has Judge compare it, which pays, ends the run or
 * bounces the hints. ChanceCount holds the guesses left, the current one included, and is also the
 * count by which the reward is looked up. kNone in Updown_ResultVal means that no guess of this
 * run has been judged, which decides between the reward table and the hints.
 */
#include "bonusgames/minigames/updown_game.h"

#include <fmt/core.h>

#include "bonusgames/minigames/minigame_payout.h"
#include "economy/moneymanager.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "shell/play_info_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr std::size_t kLeft = 0, kRight = 1;
constexpr int kHighestDigit = 9;

constexpr int kBounces = 3;
constexpr float kBounceHeight = 10;
constexpr float kBounceSeconds = 0.1f;

const Picture Updown_BG{"Minigame/updown_board"};
const gui::ButtonStyle kArrowButton = SilentButtonOf("UI/button").Sized(20);

}  // namespace

// The run.

void UpdownGame::StartUpdownGame() {
    frame_.isMinigameProcess = true;
    frame_.ChanceCount = kChances;
    // Drawn independently, so both digits can be the same.
    for (int& digit : Updown_Val) digit = Random::Between(0, kHighestDigit);
    Updown_MyVal = {};
    Updown_ResultVal = {kNone, kNone};
    Updown_ResultLabel_height = {};
}

void UpdownGame::Judge() {
    Updown_ResultVal = Updown_MyVal;
    // Compares by position: 3 and 7 don't match 7 and 3.
    if (Updown_MyVal == Updown_Val) {
        const int rate = frame_.GetGameRewardRate_Type1(frame_.ChanceCount);
        if (frame_.ChanceCount == kChances) PayBestRecordBonus(PlayInfoManager::Minigame1_BestRewardCount);
        // PayMoneyReward pays while the text is being built, so it must be called just once. At
        // the third guess 5 chances are left, which gives 7 + 1 - 5 = 3.
        frame_.UI->SetPopup(fmt::format("정답입니다!\n{}번만에 맞추셨습니다!!\n\n{}", kChances + 1 - frame_.ChanceCount,
                                        PayMoneyReward(rate).ToText()));
        MinigameManager::Sound_Shine.Play();
        RankWarInfoManager::Today_Minigame1.MulMoney(static_cast<float>(rate));
        // The chance is used up before the test, so a wrong guess with 1 left ends the run.
        EndRun();
    } else if (--frame_.ChanceCount < 1) {
        frame_.UI->SetPopup(
            fmt::format("땡! 정답은 {} , {} 였습니다!\n\n모든 기회를 사용했습니다!\n다음에 재도전해주세요!",
                        Updown_Val[kLeft], Updown_Val[kRight]));
        EndRun();
    } else {
        frame_.StartRoutine(UpdownResultAction());
    }
}

void UpdownGame::EndRun() {
    frame_.isMinigameProcess = false;
    // Brings the reward table back; the dials keep the last guess until the next start.
    Updown_ResultVal = {kNone, kNone};
}

Routine UpdownGame::UpdownResultAction() {
    MinigameManager::Sound_Error.Play();
    for (int bounce = 0; bounce < kBounces; ++bounce) {
        for (const std::size_t side : {kLeft, kRight}) {
            Updown_ResultLabel_height[side] =
                Updown_Val[side] < Updown_ResultVal[side] ? -kBounceHeight : kBounceHeight;
        }
        // Each bounce holds the offset for 0.1 s and the rest position for 0.1 s, which makes 0.6
        // s for all three.
        co_await Seconds(kBounceSeconds);
        Updown_ResultLabel_height = {};
        co_await Seconds(kBounceSeconds);
    }
}

// The screen.

void UpdownGame::Draw() {
    const int chances = WhileRunning(frame_.ChanceCount, kChances);
    DrawMultiplierHeadline("보유금", moneymanager::GetMoney(), chances);
    gui::Texture({188, 290, 264, 262}, Updown_BG);
    DrawDial(kLeft);
    DrawDial(kRight);
    if (Updown_ResultVal[kLeft] == kNone) {
        DrawPreview({455, 330});
    } else {
        DrawHint(kLeft);
        DrawHint(kRight);
    }
    gui::Label({0, 660, 640, 35}, "0 - 9 사이의 숫자 2개를 맞춰보세요!", kText.Sized(15));
    DrawChances(chances);

    constexpr Rect kButton{240, 560, 160, 70};
    if (!IsRunning()) {
        ChallengeButton(kButton, [this] { StartUpdownGame(); });
    } else if (ActionButton(kButton, "도전")) {
        Judge();
    }
}

void UpdownGame::DrawDial(std::size_t side) {
    const float x = side == kLeft ? 223 : 343;
    int& digit = Updown_MyVal[side];
    gui::Label({x, 385, 75, 125}, std::to_string(digit), kText.Sized(100));
    if (!IsRunning()) return;

    const auto arrow = [&](float y, std::string_view caption, int step) {
        if (!gui::Button({x + 5, y, 60, 40}, caption, kArrowButton)) return;
        // Stops at the ends instead of wrapping: a step up from 9 stays at 9.
        digit = std::clamp(digit + step, 0, kHighestDigit);
        MinigameManager::Sound_Click.Play();
    };
    arrow(350, "▲", 1);
    arrow(490, "▼", -1);
}

void UpdownGame::DrawHint(std::size_t side) const {
    // Uses the judged guess, so turning the dials doesn't change the hint. A 3 against a hidden 7
    // shows Up.
    const int guess = Updown_ResultVal[side], hidden = Updown_Val[side];
    const char* hint = guess < hidden ? "Up\n↑↑" : guess > hidden ? "Down\n↓↓" : "OK\n!!";
    gui::Label({side == kLeft ? 0.f : 452.f, 355 + Updown_ResultLabel_height[side], 188, 260}, hint,
               kText.Sized(50).Colored(kRed));
}
