/*
 * Runs a stacking game in which the player drops the plates of a tower one by one and is paid
 * building levels for those that hold. StartBuildGame is a routine that takes each plate through
 * Slide, Fall and HasLandedWell, stores the centre of a plate that holds in builds_center, and
 * calls Pay once the tower is full or a plate fails. During a run Draw only shows this state, so
 * the picture follows the routine from frame to frame.
 */
#include "bonusgames/minigames/build_game.h"

#include <fmt/core.h>

#include "bonusgames/minigames/minigame_payout.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

struct Plate {
    Picture picture;
    float resting_height;
    /// Sideways, in pixels a second.
    float speed;
};

/// From the bottom up. A plate is as large as its picture.
const std::array<Plate, kPlateCount> Build_Floors{{
    {"Minigame/plate_0", 680, 100},
    {"Minigame/plate_1", 650, 190},
    {"Minigame/plate_2", 620, 270},
    {"Minigame/plate_3", 590, 340},
    {"Minigame/plate_4", 570, 400},
    {"Minigame/plate_5", 550, 300},
    {"Minigame/plate_6", 530, 350},
    {"Minigame/plate_7", 510, 400},
    {"Minigame/plate_8", 490, 450},
    {"Minigame/plate_9", 465, 500},
}};
const Picture kGround{"Minigame/build_ground"};

constexpr float kTolerance = 3;
constexpr float kSlidingHeight = 300;
/// A plate appears at least this far from the walls.
constexpr float kStartMargin = 10;
constexpr float kFallSpeed = 500;
constexpr float kSettleSeconds = 0.5f;
constexpr float kFinaleSeconds = 2;

}  // namespace

// Compares the edges on both sides. If the plate below is centred at 320 and 200 long, it spans
// 220 to 420, so the upper one may span 217 to 423; a plate 180 long at centre 335 reaches 425 and
// fails. A plate more than 6 pixels longer than the one below cannot pass anywhere.
bool IsStacked(PlateSpan plate, PlateSpan below) {
    return plate.centre - plate.length / 2 >= below.centre - below.length / 2 - kTolerance &&
           plate.centre + plate.length / 2 <= below.centre + below.length / 2 + kTolerance;
}

float GetBuildFloorBottom(int plate) {
    return plate >= 0 && plate < kPlateCount ? Build_Floors[plate].resting_height : 0;
}

BuildGame::BuildGame(MinigameManager& frame) : Minigame(frame) {
    // With every centre set, a whole straight tower stands on the screen until the first run
    // empties it.
    builds_center.fill(kField.Centre().x);
}

std::string BuildGame::RewardPreview() const {
    std::string preview = "쌓은 단 수\t/\t보상\n";
    for (int plates = kPlateCount; plates >= 1; --plates) preview += LevelsLine(plates, "단", plates);
    return preview;
}

// The run.

Routine BuildGame::StartBuildGame() {
    frame_.isMinigameProcess = true;
    frame_.ChanceCount = 0;
    isFail = false;
    builds_center.fill(std::nullopt);

    for (build_now_index = 0; build_now_index < kPlateCount; ++build_now_index) {
        co_await Slide();
        co_await Fall();
        isFail = !HasLandedWell();
        // Leaving the loop here keeps build_now_index on the failed plate, which DrawPlates then
        // shows in red. After a full tower the index is kPlateCount and matches no plate.
        if (isFail) {
            MinigameManager::Sound_Error.Play();
            break;
        }
        builds_center[build_now_index] = build_now_centet;
        ++frame_.ChanceCount;
    }
    co_await Seconds(kFinaleSeconds);
    Pay();
}

Routine BuildGame::Slide() {
    const float build_now_speed = Build_Floors[build_now_index].speed;
    build_now_length = Build_Floors[build_now_index].picture.Size().x;
    // The limits apply to the plate's centre, so they lie half a plate in from each wall.
    const float left = build_now_length / 2, right = kField.width - build_now_length / 2;
    float build_now_speed_vector = Random::Below(2) == 0 ? -1 : 1;
    build_now_height = kSlidingHeight;
    build_now_centet = Random::Between(left + kStartMargin, right - kStartMargin);

    while (true) {
        Drift(build_now_centet, build_now_speed_vector, build_now_speed, left, right);
        // Tested before the first wait, so a touch still held when the slide begins drops the
        // plate at once. The pause at the end of Fall leaves time to lift the finger.
        if (IsTouchHeld()) break;
        co_await NextFrame();
    }
}

Routine BuildGame::Fall() {
    const float resting_height = GetBuildFloorBottom(build_now_index);
    while ((build_now_height += kFallSpeed * Time::Delta()) <= resting_height) co_await NextFrame();
    // The last step goes past the resting height by up to one frame's fall, so the plate is set
    // back onto it.
    build_now_height = resting_height;
    MinigameManager::Sound_Pop.Play();
    co_await NextFrame();
    co_await Seconds(kSettleSeconds);
}

bool BuildGame::HasLandedWell() const {
    if (build_now_index == 0) return true;
    // The centre below is set by now, because the run moves on to the next plate only after
    // storing it. Plate 0 has no plate below and has already returned.
    const int below = build_now_index - 1;
    return IsStacked({build_now_centet, build_now_length},
                     {*builds_center[below], Build_Floors[below].picture.Size().x});
}

void BuildGame::Pay() {
    // At least 1, since plate 0 lands on the ground and cannot fail.
    const int plates = frame_.ChanceCount;
    const int levels = frame_.GetGameRewardRate_Type2(plates);
    MinigameManager::Sound_Shine.Play();
    if (plates == kPlateCount) PayBestRecordBonus(PlayInfoManager::Minigame3_BestRewardCount);
    const std::int64_t floors = Builder::FloorsOf(levels);
    frame_.UI->SetPopup(
        isFail ? fmt::format("아이쿠!\n\n총 {}개를 성공해 {}층의 건물이 증축됩니다.", plates, floors)
               : fmt::format("와우 완벽해요!\n\n총 {}개를 성공해 {}층의 건물이 증축됩니다!", plates, floors));
    Builder::SetLevelUp(levels);
    CountUp(RankWarInfoManager::Today_Minigame3, levels);
    frame_.isMinigameProcess = false;
    NuvraUI::UpdateSaveData(true);
}

// The screen.

void BuildGame::Draw() {
    DrawLevelsHeadline();
    if (IsRunning()) {
        for (float x = 39; x < kField.width - 1; x += 40) DrawLine({x, kField.y, 2, kField.height}, kGuideColor);
    }
    gui::Texture({0, 706, 640, 56}, kGround);
    DrawPlates();
    if (IsRunning()) return;

    gui::Label({10, 310, 170, 200}, "원반을 차곡차곡 쌓아보자! !!조금이라도!! 삐져나오면 실패!", kText.Sized(22));
    DrawPreview({455, 310});
    ChallengeButton({240, 300, 160, 70}, [this] { frame_.StartRoutine(StartBuildGame()); });
}

void BuildGame::DrawPlates() const {
    const auto draw = [](const Picture& picture, float centre, float top, Color tint) {
        const Vec2 size = picture.Size();
        gui::Texture({centre - size.x / 2, top, size.x, size.y}, picture, tint);
    };
    for (int index = 0; index < kPlateCount; ++index) {
        const Plate& plate = Build_Floors[index];
        // Stacked plates stand at their stored centre, the moving or failed one is drawn where it
        // is now, and those still to come are left out.
        if (builds_center[index]) {
            draw(plate.picture, *builds_center[index], plate.resting_height, kWhite);
        } else if (index == build_now_index) {
            draw(plate.picture, build_now_centet, build_now_height, isFail ? kRed : kWhite);
        }
    }
}
