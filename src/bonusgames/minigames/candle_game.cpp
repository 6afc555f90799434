/*
 * Runs a series of shots at a candle and raises the income according to the number of hits. For
 * each shot StartCandleGame awaits Aim, in which the wand drifts up and down until a touch fixes
 * its height, and then Shoot, which moves it sideways and sets isCandle_Hit. The routine adds up
 * the hits in frame_.ChanceCount, and Pay turns that count into the reward after the last shot.
 */
#include "bonusgames/minigames/candle_game.h"

#include <fmt/core.h>

#include "bonusgames/minigames/minigame_payout.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/wand_pictures.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

// Heights grow downwards, so the highest aim is the smaller number.
constexpr int kHighestAim = 290;
constexpr int kLowestAim = 762;
constexpr float kFlameTop = 462;
constexpr float kFlameBottom = 532;
constexpr float kFlameX = 515;

constexpr Vec2 kRodSize{450, 67};
constexpr float kShotSpeed = 1500;
/// Where the wand's butt comes to rest after a shot.
constexpr float kSpentLeft = 490;
constexpr float kPauseSeconds = 1.5f;

/// Lit, and put out.
const std::array<Picture, 2> Candle_BG{"Minigame/candle_0", "Minigame/candle_1"};

float RandomDriftSpeed() {
    return Random::Below(2) == 0 ? 300 : 400;
}

float RandomSpeedChangeTime() {
    return Random::Between(0.5f, 1.f);
}

}  // namespace

bool HitsFlame(float rod_height) {
    // Both ends are excluded: a wand at 463 hits, one at exactly 462 or 532 misses.
    return rod_height > kFlameTop && rod_height < kFlameBottom;
}

std::string CandleGame::RewardPreview() const {
    std::string preview = "성공횟수\t/\t보상\n";
    for (int hits = kShots; hits >= 1; --hits) preview += MultiplierLine(hits, hits);
    return preview;
}

// The run.

Routine CandleGame::StartCandleGame() {
    frame_.isMinigameProcess = true;
    frame_.ChanceCount = 0;
    for (Candle_ShootChance = kShots; Candle_ShootChance > 0; --Candle_ShootChance) {
        co_await Aim();
        co_await Shoot();
        (isCandle_Hit ? MinigameManager::Sound_Shine : MinigameManager::Sound_Error).Play();
        if (isCandle_Hit) ++frame_.ChanceCount;
    }
    Pay();
    frame_.isMinigameProcess = false;
    NuvraUI::UpdateSaveData(true);
}

Routine CandleGame::Aim() {
    // This also relights the candle, because Draw chooses the picture by this flag. The result of
    // a shot therefore stays visible until the next aim begins.
    isCandle_Hit = false;
    Candle_rod_left = kAimingLeft;
    Candle_rod_height = static_cast<float>(Random::Between(kHighestAim, kLowestAim - 1));
    float Candle_speed = RandomDriftSpeed();
    float Candle_speed_vector = Random::Below(2) == 0 ? -1 : 1;
    float Candle_speed_change_time = RandomSpeedChangeTime();

    while (!IsTouchHeld()) {
        Drift(Candle_rod_height, Candle_speed_vector, Candle_speed, kHighestAim, kLowestAim);
        // The timer is not reset for a new shot. If it stands at 0.4 and the interval drawn above
        // is 0.7, the first change of speed comes after about 0.3 seconds.
        Candle_speed_timer += Time::Delta();
        if (Candle_speed_timer > Candle_speed_change_time) {
            Candle_speed_change_time = RandomSpeedChangeTime();
            Candle_speed_timer = 0;
            Candle_speed = RandomDriftSpeed();
        }
        co_await NextFrame();
    }
}

Routine CandleGame::Shoot() {
    MinigameManager::Sound_Shot.Play();
    while (true) {
        Candle_rod_left += kShotSpeed * Time::Delta();
        // The tip is 450 ahead of the butt, so it reaches the flame once the butt is at 65. The
        // height does not change in flight, so the touch has already decided the outcome. Testing
        // before the exit below lets a long frame that passes both points still count, and the
        // flag keeps the bang to one per shot.
        if (!isCandle_Hit && Candle_rod_left + kRodSize.x >= kFlameX && HitsFlame(Candle_rod_height)) {
            isCandle_Hit = true;
            MinigameManager::Sound_Bang.Play();
        }
        if (Candle_rod_left > kSpentLeft) break;
        co_await NextFrame();
    }
    Candle_rod_left = kSpentLeft;
    // Aim ends at once if a touch is still held, so this pause also gives the player time to lift
    // the finger.
    co_await Seconds(kPauseSeconds);
}

void CandleGame::Pay() {
    const int hits = frame_.ChanceCount;
    // Without a hit nothing is paid or added to the ranking, and no rate is looked up.
    if (hits == 0) return frame_.UI->SetPopup("한번도 성공하지 못했습니다...\n\n다음 기회에 도전해주세요!");

    const int rate = frame_.GetGameRewardRate_Type1(hits);
    const Multiplied income = PayIncomeReward(rate);
    RankWarInfoManager::Today_Minigame4.MulMoney(static_cast<float>(rate));
    MinigameManager::Sound_Fanfare.Play();
    if (hits == kShots) PayBestRecordBonus(PlayInfoManager::Minigame4_BestRewardCount);
    frame_.UI->SetPopup(fmt::format("{}번 성공! 초당증가금이 증가합니다.\n\n{}", hits, income.ToText()));
}

// The screen.

void CandleGame::Draw() {
    DrawMultiplierHeadline("초당증가금", moneymanager::GetMPS(), WhileRunning(frame_.ChanceCount, kShots));
    if (IsRunning()) {
        for (float y = 325; y < kField.Bottom(); y += 40) DrawLine({0, y, kField.width, 2}, kGuideColor);
    } else {
        DrawPreview({240, 380});
    }
    gui::Texture({465, 420, 105, 728}, Candle_BG[isCandle_Hit ? 1 : 0]);
    // The height is that of the wand's axis while the rectangle needs its top, hence the 34, half
    // of the wand's 67 rounded up.
    DrawLyingWand({Candle_rod_left, Candle_rod_height - 34, kRodSize.x, kRodSize.y}, moneymanager::GetMaxItem2());

    if (IsRunning()) {
        gui::Label({0, 300, 640, 100}, fmt::format("{} / {}", frame_.ChanceCount, kShots),
                   kText.Sized(45).Colored(kRed));
    } else {
        ChallengeButton({170, 300, 300, 60}, [this] { frame_.StartRoutine(StartCandleGame()); });
    }
    DrawChances(WhileRunning(Candle_ShootChance, kShots));
}
