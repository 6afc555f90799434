/*
 * Runs a guessing round: it hides three of four numbers, takes guesses and pays building levels
 * for finding them. StartBaseballGame sets the target and clears the picks, the number buttons
 * edit the picks through TogglePick, and the confirm button calls Judge, which leads to another
 * guess, a loss or PayWin. Draw drives all of this directly, without a routine. The chances left
 * in frame_ serve both as the limit and as the measure of the reward.
 */
#include "bonusgames/minigames/baseball_game.h"

#include <fmt/format.h>

#include <algorithm>

#include "bonusgames/minigames/minigame_payout.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "shell/play_info_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

// Has to stay outside kNumbers: it marks a free place in the picks, and finding it there tells
// Judge that the guess is incomplete.
constexpr int kEmpty = 0;
constexpr std::array kNumbers{1, 2, 3, 4};

/// The first, second and third pick: the look of its button, and the colour of its digit.
const std::array kPickedButtons{ButtonStyleOf("UI/button_red"), ButtonStyleOf("UI/button_yellow"),
                                ButtonStyleOf("UI/button_blue")};
constexpr std::array kPickColors{kRed, Color{0, 0.6f, 0, 1}, Color{0, 0, 1, 1}};

const Picture kDiamond{"Minigame/baseball_field"};

bool Holds(const BaseballNumbers& numbers, int number) {
    return std::ranges::find(numbers, number) != numbers.end();
}

}  // namespace

BaseballScore ScoreGuess(const BaseballNumbers& guess, const BaseballNumbers& answer) {
    BaseballScore score;
    for (std::size_t place = 0; place < guess.size(); ++place) {
        // A number found in the answer counts once, as a strike if the places agree and as a ball
        // otherwise. Guess 1 2 3 against answer 1 3 2 gives one strike for the 1 and two balls.
        if (Holds(answer, guess[place])) ++(answer[place] == guess[place] ? score.strikes : score.balls);
    }
    return score;
}

void TogglePick(BaseballNumbers& picks, int number) {
    const bool is_picked = Holds(picks, number);
    // With all three places taken, the search for an empty one fails, and a new number is ignored
    // until a pick is taken out.
    const auto place = std::ranges::find(picks, is_picked ? number : kEmpty);
    if (place != picks.end()) *place = is_picked ? kEmpty : number;
}

std::string BaseballGame::RewardPreview() const {
    std::string preview = "시도횟수\t/\t보상\n";
    for (int tries = 1; tries <= kChances; ++tries) preview += LevelsLine(tries, "회", kChances + 1 - tries);
    return preview;
}

// The run.

void BaseballGame::StartBaseballGame() {
    auto Baseball_Numbers = kNumbers;
    // Shuffling all four numbers and keeping the first three makes the target's numbers differ
    // without drawing again.
    Random::Shuffle(Baseball_Numbers);
    std::copy_n(Baseball_Numbers.begin(), Baseball_Target.size(), Baseball_Target.begin());
    Baseball_SelectNum.fill(kEmpty);
    Baseball_History.clear();
    frame_.isMinigameProcess = true;
    frame_.ChanceCount = kChances;
}

void BaseballGame::Judge() {
    if (Holds(Baseball_SelectNum, kEmpty)) return;
    // The names bind by position, so balls has to stay declared before strikes in BaseballScore.
    const auto [Baseball_BallCount, Baseball_StrikeCount] = ScoreGuess(Baseball_SelectNum, Baseball_Target);
    Baseball_History +=
        fmt::format("{} {}B {}S\n", fmt::join(Baseball_SelectNum, ""), Baseball_BallCount, Baseball_StrikeCount);
    if (Baseball_SelectNum == Baseball_Target) return PayWin();

    MinigameManager::Sound_Error.Play();
    if (frame_.ChanceCount > 1) {
        --frame_.ChanceCount;
    } else {
        frame_.UI->SetPopup("모든 기회를 사용했습니다...\n다음 기회에 다시 도전해주세요!");
        frame_.isMinigameProcess = false;
    }
}

void BaseballGame::PayWin() {
    // The winning guess does not use up a chance. A win on the third guess still has 8 left, and
    // the popup counts 10 + 1 - 8 = 3 tries.
    const int levels = frame_.GetGameRewardRate_Type2(frame_.ChanceCount);
    Builder::SetLevelUp(levels);
    CountUp(RankWarInfoManager::Today_Minigame6, levels);
    MinigameManager::Sound_Fanfare.Play();
    if (frame_.ChanceCount == kChances) PayBestRecordBonus(PlayInfoManager::Minigame6_BestRewardCount);
    frame_.UI->SetPopup(fmt::format("{}번만에 맞췄습니다!\n건물이 {}층 증축됩니다!", kChances + 1 - frame_.ChanceCount,
                                    Builder::FloorsOf(levels)));
    frame_.isMinigameProcess = false;
}

// The screen.

void BaseballGame::Draw() {
    DrawLevelsHeadline();
    gui::Label({50, 285, 270, 84}, fmt::format("남은 횟수 : {}", frame_.ChanceCount), kText.Sized(30).Aligned(kCentre));
    gui::Texture({60, 358, 250, 214}, kDiamond);
    for (const int number : kNumbers) DrawNumberButton(number);
    for (std::size_t place = 0; place < Baseball_SelectNum.size(); ++place) {
        gui::Label({50 + 100 * static_cast<float>(place), 580, 70, 70}, std::to_string(Baseball_SelectNum[place]),
                   kText.Sized(35).Colored(kPickColors[place]));
    }

    constexpr Rect kButton{170, 650, 300, 60};
    if (IsRunning()) {
        gui::Label({320, 320, 320, 320}, Baseball_History, kText.Sized(24));
        if (ActionButton(kButton, "확인!")) Judge();
    } else {
        DrawPreview({395, 320});
        ChallengeButton(kButton, [this] { StartBaseballGame(); });
    }
}

void BaseballGame::DrawNumberButton(int number) {
    // Lays the numbers out two by two: 3 gives column 0 and row 1, so its button stands at x 100,
    // y 480.
    const int column = (number - 1) % 2, row = (number - 1) / 2;
    const Rect rect{100 + 100 * static_cast<float>(column), 380 + 100 * static_cast<float>(row), 70, 70};
    // For a number that is not picked this is the distance to the end, 3, which lies outside
    // kPickedButtons and so selects the plain style.
    const auto place =
        static_cast<std::size_t>(std::ranges::find(Baseball_SelectNum, number) - Baseball_SelectNum.begin());
    const gui::ButtonStyle& style = place < kPickedButtons.size() ? kPickedButtons[place] : Buy_Money_Button_Img;
    if (gui::Button(rect, std::to_string(number), style) && IsRunning()) TogglePick(Baseball_SelectNum, number);
}
