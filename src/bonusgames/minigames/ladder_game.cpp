/*
 * Runs a ladder game in two draws, the first for the kind of prize and the second for its amount.
 * StartLadderGame makes new rungs, DrawRun offers the columns, and ProgressLadder leads the marker
 * down to a slot. While Ladder_product_index is None, that slot goes to SettlePrize, which starts
 * the second draw with the prize set; otherwise SettleAmount pays and ends the run. This one field
 * thus tells the draws apart for the routine, the payout and the slot pictures.
 */
#include "bonusgames/minigames/ladder_game.h"

#include <fmt/core.h>

#include <vector>

#include "bonusgames/minigames/minigame_payout.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "engine/text_layout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"

namespace {

constexpr int kFewestRungs = 7;
constexpr int kMostRungs = 14;

constexpr float Ladder_Row_Space = 180;
constexpr float Ladder_Col_Space = 46;
constexpr float kTop = 300;
constexpr float kBottom = 620;
constexpr float kThickness = 10;
constexpr float kMarkerSpeed = 600;
constexpr float kSuspenseSeconds = 2;

struct Product {
    std::string_view name;
    std::string_view unit;
    Picture picture;
};

/// In the order of LadderPrize, which is that of the first draw's slots.
const std::array<Product, LadderRungs::kLines> Ladder_Products{{
    {"보유금", "배", "Minigame/ladder_money"},
    {"초당증가금", "배", "Minigame/ladder_income"},
    {"건물증축", "층", "Minigame/ladder_building"},
    {"날개잼", "개", "Minigame/ladder_wing_gem"},
}};
const Picture kCover{"Minigame/ladder_cover"};
const Picture kMarker{"Minigame/ladder_marker"};

// Not to be called with None, which has no entry in the table.
const Product& ProductOf(LadderPrize prize) {
    return Ladder_Products[static_cast<std::size_t>(prize)];
}

std::string_view GetLadderGameProductName(LadderPrize prize) {
    return ProductOf(prize).name;
}

float LineX(int line) {
    return Ladder_Row_Space * static_cast<float>(line) + 50;
}

float RowY(int row) {
    return Ladder_Col_Space * static_cast<float>(row) + 320;
}

/// Centred under its slot, unless it would then run off the screen.
void DrawAmount(float x, std::string_view amount) {
    constexpr TextStyle kStyle = Minigame::kText.Sized(20).Aligned(kCentre).Unwrapped();
    // The 10 adds a little room around the text. On a screen 640 wide, an amount 120 wide at x 590
    // would span 530 to 650, so it is moved left to start at 520.
    const float width = MeasureText(amount, kStyle).x + 10;
    gui::Label({std::clamp(x - width / 2, 0.f, kScreen.width - width), 710, width, 36}, amount, kStyle);
}

std::string MultipliedNews(LadderPrize prize, const Multiplied& paid) {
    return fmt::format("{0}이 {1}배만큼 증가!\n\n{2} * {1} = {3}", GetLadderGameProductName(prize),
                       moneymanager::NumToWon(std::to_string(paid.rate)), paid.before.ToWon(), paid.result.ToWon());
}

}  // namespace

LadderRungs LadderRungs::Draw() {
    LadderRungs rungs;
    // The free places are listed anew for each rung, because every rung placed also blocks its
    // neighbours. If none is left, the ladder keeps fewer rungs than wanted.
    for (int wanted = Random::Between(kFewestRungs, kMostRungs); wanted > 0; --wanted) {
        std::vector<bool*> free_places;
        for (int gap = 0; gap < kGaps; ++gap) {
            for (int row = 0; row < kRows; ++row) {
                // Two rungs side by side in one row would meet at the line between them and leave
                // the marker two ways to go. At the edges this asks about gap -1 and gap kGaps, so
                // Has must accept an index one beyond either end.
                const bool is_free = !rungs.Has(gap - 1, row) && !rungs.Has(gap, row) && !rungs.Has(gap + 1, row);
                if (is_free) free_places.push_back(&rungs.Ladder_vals[gap][row]);
            }
        }
        if (free_places.empty()) break;
        *free_places[Random::Below(static_cast<int>(free_places.size()))] = true;
    }
    return rungs;
}

// The run.

void LadderGame::StartLadderGame(LadderPrize prize) {
    Ladder_product_index = prize;
    rungs_ = LadderRungs::Draw();
    frame_.isMinigameProcess = true;
}

Routine LadderGame::ProgressLadder(int column) {
    Ladder_select_index = column;
    Ladder_now_center = LineX(column);
    Ladder_now_height = kTop;
    MinigameManager::Sound_Spin.Play();

    int line = column;
    for (int row = 0; row < LadderRungs::kRows; ++row) {
        // Each row takes two legs, down to the row and then across. If the line stays the same,
        // the second leg is already at its goal and returns without waiting a frame.
        co_await MoveMarker({LineX(line), RowY(row)});
        line = rungs_.Cross(line, row);
        co_await MoveMarker({LineX(line), RowY(row)});
    }
    co_await MoveMarker({LineX(line), kBottom});
    co_await Seconds(kSuspenseSeconds);

    if (Ladder_product_index == LadderPrize::None) {
        SettlePrize(line);
    } else {
        SettleAmount(line);
    }
    // Cleared only after the prize is settled. After a first draw the run goes on, and the player
    // has to choose a column on the new ladder.
    Ladder_select_index = kNone;
    NuvraUI::UpdateSaveData(true);
}

Routine LadderGame::MoveMarker(Vec2 to) {
    // Comparing floats exactly works because clamp and min land on the goal itself once it is
    // within a step. With a step of 10 towards x 230, the marker goes from 50 to 60, and from 225
    // straight to 230. Sideways it can move both ways, but the height is only stepped downwards,
    // so goals must not lie above the marker.
    while (Ladder_now_center != to.x || Ladder_now_height != to.y) {
        co_await NextFrame();
        const float step = kMarkerSpeed * Time::Delta();
        Ladder_now_center = std::clamp(to.x, Ladder_now_center - step, Ladder_now_center + step);
        Ladder_now_height = std::min(to.y, Ladder_now_height + step);
    }
}

void LadderGame::SettlePrize(int slot) {
    // The slot number becomes the prize directly, so the order of the slots, of Ladder_Products
    // and of LadderPrize must stay the same.
    const auto prize = static_cast<LadderPrize>(slot);
    MinigameManager::Sound_Shine.Play();
    frame_.UI->SetPopup(
        fmt::format("{} 상품에 당첨되었습니다!\n계속해서 보상 양을 정해봅시다!", GetLadderGameProductName(prize)));
    StartLadderGame(prize);
}

void LadderGame::SettleAmount(int Ladder_reward_val) {
    ingameUI& ui = *frame_.UI;
    // Has to be read before Ladder_product_index is cleared at the end, as the rate depends on the
    // prize.
    const int rate = GetLadderGameRewardRate(Ladder_reward_val);
    MinigameManager::Sound_Fanfare.Play();
    switch (Ladder_product_index) {
        // The payment takes place inside the argument, and its result supplies the figures for the
        // popup.
        case LadderPrize::Money: ui.SetPopup(MultipliedNews(LadderPrize::Money, PayMoneyReward(rate))); break;
        case LadderPrize::Income: ui.SetPopup(MultipliedNews(LadderPrize::Income, PayIncomeReward(rate))); break;
        case LadderPrize::Building:
            ui.SetPopup(fmt::format("건물이 {}층만큼 증축됩니다!", Builder::FloorsOf(rate)));
            // The rate counts levels, while the popup above names the floors they amount to.
            Builder::SetLevelUp(rate);
            break;
        case LadderPrize::WingGems:
            ui.SetPopup(fmt::format("날개잼이 {}개만큼 주어집니다!", rate));
            PlayInfoManager::AddWingGems(std::to_string(rate));
            break;
        case LadderPrize::None: break;
    }
    // Back to None, so that the next run begins with the draw for the kind of prize and the slots
    // show the different products again.
    Ladder_product_index = LadderPrize::None;
    frame_.isMinigameProcess = false;
}

int LadderGame::GetLadderGameRewardRate(int slot) const {
    return LadderReward(frame_.GameState, Ladder_product_index, slot);
}

std::string LadderGame::GetLadderGameRewardName(int slot) const {
    // Uses the same rate that SettleAmount pays, so the label under a slot agrees with the payout;
    // levels are shown as floors here too.
    const int rate = GetLadderGameRewardRate(slot);
    return Grouped(Ladder_product_index == LadderPrize::Building ? Builder::FloorsOf(rate) : rate)
        .append(ProductOf(Ladder_product_index).unit);
}

// The screen.

void LadderGame::Draw() {
    for (int line = 0; line < LadderRungs::kLines; ++line) {
        DrawLine({LineX(line), kTop, kThickness, kBottom - kTop}, kInk);
    }
    DrawSlots();
    if (IsRunning()) return DrawRun();

    gui::Texture({70, 320, 500, 180}, kPanel);
    gui::Label({100, 330, 440, 160},
               "보유금 증가, 초당증가금 증가, 건물 증축, 날개잼 추가등 다양한 아이템을 얻을 수 있는 사다리게임입니다!",
               kText.Sized(20).Aligned(kCentre));
    ChallengeButton({170, 530, 300, 60}, [this] { StartLadderGame(LadderPrize::None); });
}

void LadderGame::DrawRun() {
    // Until a column is chosen the rungs are not drawn at all and the cover lies over the middle
    // of the lines, so the player chooses blind.
    if (!Ladder_isProgress()) {
        gui::Texture({0, 380, 640, 220}, kCover);
        for (int line = 0; line < LadderRungs::kLines; ++line) {
            if (ActionButton({LineX(line) - 35, 295, 70, 70}, std::to_string(line + 1))) {
                frame_.StartRoutine(ProgressLadder(line));
            }
        }
        return;
    }
    for (int gap = 0; gap < LadderRungs::kGaps; ++gap) {
        for (int row = 0; row < LadderRungs::kRows; ++row) {
            if (rungs_.Has(gap, row)) DrawLine({LineX(gap), RowY(row), Ladder_Row_Space, kThickness}, kInk);
        }
    }
    // Ladder_now_center holds the left edge of a line, as LineX gives it. Taking the centre of a
    // square as thick as the line puts the marker's picture on the middle of it.
    const Rect marker{Ladder_now_center, Ladder_now_height, kThickness, kThickness};
    gui::Texture(Rect::Around(marker.Centre(), kMarker.Size()), kMarker);
}

void LadderGame::DrawSlots() const {
    const bool is_won = Ladder_product_index != LadderPrize::None;
    for (int slot = 0; slot < LadderRungs::kLines; ++slot) {
        // In the second draw every slot shows the product already won, and only the amounts
        // differ.
        const Product& product = is_won ? ProductOf(Ladder_product_index) : Ladder_Products[slot];
        gui::Texture({LineX(slot) - 40, 630, 80, 80}, product.picture);
        if (is_won) DrawAmount(LineX(slot), GetLadderGameRewardName(slot));
    }
}
