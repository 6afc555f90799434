/*
 * Runs a timing game in which a rising counter has to be stopped on a random target, and pays
 * money for a hit. StartCountGame repeats PlayTry until a hit or until the chances are used up,
 * and waits for the popup to close between tries. PlayTry and Draw work together through
 * CountGame_WaitForStart: the routine sets it and waits, and the button in Draw clears it.
 */
#include "bonusgames/minigames/count_game.h"

#include <fmt/core.h>

#include <cmath>

#include "bonusgames/minigames/minigame_payout.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr int kLowestTarget = 20;
constexpr int kHighestTarget = 49;
constexpr float kCountsPerSecond = 10;
/// Left alone, the counter stops this far past the target.
constexpr int kOverrun = 10;
constexpr float kSuspenseSeconds = 1.5f;

const std::array<Picture, 4> Count_BG{"Minigame/count_board_0", "Minigame/count_board_1", "Minigame/count_board_2",
                                      "Minigame/count_board_3"};

}  // namespace

int StoppedValue(float counter) {
    // A target of 30 is hit from 29.5 to 30.5, both included, since halves go to the even number;
    // for 31 both 30.5 and 31.5 miss. At ten counts a second the window is about a tenth of a
    // second wide.
    return static_cast<int>(std::lrint(counter));
}

// The run.

Routine CountGame::StartCountGame() {
    ingameUI& ui = *frame_.UI;
    frame_.isMinigameProcess = true;
    frame_.ChanceCount = kChances;
    while (true) {
        const bool hit = co_await PlayTry();
        if (hit) {
            PayWin();
            break;
        }
        MinigameManager::Sound_Error.Play();
        // Only a miss takes a chance away, so a win on the third try finds 5 of 7 left, and PayWin
        // reports 7 + 1 - 5 = 3 tries.
        if (--frame_.ChanceCount == 0) {
            ui.SetPopup("아이쿠! 모든 기회를 사용했습니다!\n다음에 재도전해주세요!");
            break;
        }
        ui.SetPopup(fmt::format("아 아쉽네요!\n앞으로 {}번 남았습니다! 화이팅!", frame_.ChanceCount));
        while (ui.isOnPopup()) co_await NextFrame();
    }
    frame_.isMinigameProcess = false;
    moneymanager::SaveDate();
    NuvraUI::UpdateSaveData(true);
}

Task<bool> CountGame::PlayTry() {
    Countgame_Target = Random::Between(kLowestTarget, kHighestTarget);
    Countgame_Timer = 0;
    CountGame_WaitForStart = true;
    while (CountGame_WaitForStart) co_await NextFrame();

    MinigameManager::Sound_Spin.Play();
    while (true) {
        Countgame_Timer += kCountsPerSecond * Time::Delta();
        // From any other board this gives kTick first, and then the two alternate every frame.
        Count_BG_index = Count_BG_index == kTick ? kTock : kTick;
        // Asks for Input::Pressed as well, so a touch that is merely held does not stop the
        // counter.
        if (Input::Pressed() && IsTouchHeld()) {
            MinigameManager::Sound_Bang.Play();
            break;
        }
        // Ten counts past the target cannot round back to it, so a counter left alone costs a try,
        // about one second after passing the target.
        if (Countgame_Timer >= static_cast<float>(Countgame_Target + kOverrun)) break;
        co_await NextFrame();
    }

    Count_BG_index = kStopped;
    co_await Seconds(kSuspenseSeconds);
    Count_BG_index = kIdle;
    co_return StoppedValue(Countgame_Timer) == Countgame_Target;
}

void CountGame::PayWin() {
    if (frame_.ChanceCount == kChances) PayBestRecordBonus(PlayInfoManager::Minigame2_BestRewardCount);
    const int rate = frame_.GetGameRewardRate_Type1(frame_.ChanceCount);
    // The money is paid while the popup's text is being built, so removing that argument would
    // also remove the payment.
    frame_.UI->SetPopup(fmt::format("성공!!\n{}번만에 맞추셨습니다!!\n\n{}", kChances + 1 - frame_.ChanceCount,
                                    PayMoneyReward(rate).ToText()));
    MinigameManager::Sound_Fanfare.Play();
    RankWarInfoManager::Today_Minigame2.MulMoney(static_cast<float>(rate));
}

// The screen.

void CountGame::Draw() {
    const int chances = WhileRunning(frame_.ChanceCount, kChances);
    DrawMultiplierHeadline("보유금", moneymanager::GetMoney(), chances);
    gui::Texture({170, 285, 300, 300}, Count_BG[Count_BG_index]);
    DrawPreview({455, 330});
    gui::Label({0, 365, 640, 110}, Countgame_Timer == 0 ? "READY" : FormatNumber(Countgame_Timer, "00"),
               kText.Sized(40).Colored(kWhite));
    DrawChances(chances);

    constexpr Rect kButton{240, 600, 160, 70};
    if (!IsRunning()) return ChallengeButton(kButton, [this] { frame_.StartRoutine(StartCountGame()); });

    gui::Label({0, 355, 170, 260}, fmt::format("목표는\n{}!!", Countgame_Target), kText.Sized(45).Colored(kRed));
    // Clearing the flag matters only for the start. Once the counter runs it is already false, and
    // the stop comes from the touch test in PlayTry.
    if (ActionButton(kButton, CountGame_WaitForStart ? "START!!" : "STOP!!")) CountGame_WaitForStart = false;
}
