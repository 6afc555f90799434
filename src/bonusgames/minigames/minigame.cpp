/*
 * Supplies the shared screen pieces: headlines, the table of rewards, the chance counter and the
 * buttons. Nothing is stored here; the headlines read the payment, the counter and the running
 * flag from the frame, so they follow a change of payment on the next draw. The preview builders
 * return text with tabs between cells and a newline after each row, and DrawPreview takes that
 * form apart again.
 */
#include "bonusgames/minigames/minigame.h"

#include <fmt/core.h>

#include "bonusgames/minigames/minigame_payout.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/text.h"
#include "playfield/builder.h"

namespace {

constexpr std::string_view kUnknown = "???";

void DrawHeadline(std::string_view text) {
    gui::Label({10, 230, 620, 50}, text, Minigame::kText.Sized(30).Unwrapped());
}

}  // namespace

bool Minigame::IsTouchHeld() {
    return Input::Held() && Time::Delta() > 0;
}

// A step past a limit is cut off there, and only such a cut turns the direction. With limits 0 and
// 100, position 98, speed 300 and a frame of 0.02 s, 104 becomes 100 and 1 becomes -1; the next
// such frame gives 94.
void Minigame::Drift(float& position, float& direction, float speed, float low, float high) {
    const float unbounded = position + speed * direction * Time::Delta();
    position = std::clamp(unbounded, low, high);
    if (position != unbounded) direction = -direction;
}

std::string Minigame::MultiplierByTriesPreview() const {
    std::string preview = "시도횟수\t/\t보상\n";
    for (int tries = 1; tries <= kBestMultiplierCount; ++tries) {
        // Fewer tries earn a higher count: try 1 looks up count 7, try 7 looks up count 1.
        preview += MultiplierLine(tries, kBestMultiplierCount + 1 - tries);
    }
    return preview;
}

std::string Minigame::MultiplierLine(int label, int count) const {
    return fmt::format("{}회\t/\t{}배\n", label, Grouped(frame_.GetGameRewardRate_Type1(count)));
}

std::string Minigame::LevelsLine(int label, std::string_view unit, int count) const {
    return fmt::format("{}{}\t/\t{}층 증축\n", label, unit,
                       Grouped(Builder::FloorsOf(frame_.GetGameRewardRate_Type2(count))));
}

void Minigame::DrawMultiplierHeadline(std::string_view what, Money amount, int count) const {
    const int rate = frame_.GetGameRewardRate_Type1(count);
    DrawHeadline(fmt::format("{}이 {} * {}배 !!", what, amount.ToWon(), rate < 0 ? kUnknown : Grouped(rate)));
}

void Minigame::DrawLevelsHeadline() const {
    const std::int64_t floors =
        Builder::FloorsOf(frame_.GetGameRewardRate_Type2(WhileRunning(frame_.ChanceCount, kBestLevelsCount)));
    // Zero floors is a real result during a run with no success yet; while idle it means that no
    // payment is chosen.
    if (IsRunning()) {
        DrawHeadline(fmt::format("건물이 {}층 증축!", floors));
    } else {
        DrawHeadline(fmt::format("건물이 최대 {}층까지 증축!", floors == 0 ? kUnknown : std::to_string(floors)));
    }
}

void Minigame::DrawPreview(Vec2 corner) const {
    if (!gui::IsPainting()) return;
    constexpr TextStyle kCell = kText.Sized(15).Unwrapped();
    constexpr float kLineHeight = 21;
    for (float y = corner.y; const std::string_view line : Split(frame_.RewardInfo_Label, '\n')) {
        const auto cells = Split(line, '\t');
        // The newline after the last row leaves an empty line, which lacks the three cells and so
        // ends the table.
        if (cells.size() != 3) break;
        gui::Label({corner.x, y, 66, kLineHeight}, cells[0], kCell.Aligned(kTopRight));
        gui::Label({corner.x + 66, y, 14, kLineHeight}, cells[1], kCell);
        gui::Label({corner.x + 80, y, 100, kLineHeight}, cells[2], kCell.Aligned(kTopLeft));
        y += kLineHeight;
    }
}

void Minigame::DrawChances(int chances) {
    gui::Label({0, 695, 640, 67}, fmt::format("기회는 {}번!", chances), kText.Sized(45));
}

void Minigame::DrawLine(Rect line, Color color) {
    gui::Texture(line, WhiteBox, color);
}

bool Minigame::ActionButton(Rect rect, std::string_view caption) {
    return gui::Button(rect, caption, Buy_Money_Button_Img.Sized(20));
}

void Minigame::ChallengeButton(Rect rect, MinigameManager::StartMinigameDelegate start) const {
    if (ActionButton(rect, "도전")) frame_.OnStartButton(std::move(start));
}
