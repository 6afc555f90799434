/*
 * Draws the card beside the field, the number balls and the result screen. BingoCardView keeps its
 * cells as nodes and compares each new card with what it showed before, to find the cells that
 * should pop. DrawBingoResult instead draws the whole screen anew on each call and reports whether
 * its button was pressed. Numbers are indexes from 0 inside and gain 1 when shown.
 */
#include "bonusgames/bingo/bingo_views.h"

#include <fmt/core.h>

#include "engine/clock.h"
#include "shell/theme.h"

namespace {

const Picture kBall{"Bingo/ball"};
constexpr Color kUnmarked = kWhite.WithAlpha(0.25f);
constexpr TextStyle kResultText = kPanelText.Colored(kDarkTextColor);

/// The column and the row of a position.
Vec2 GridPlace(std::size_t position) {
    // Position 7 lies in column 2 of row 1, both counted from 0.
    const std::size_t row = position / BingoCard::kSide;
    return {static_cast<float>(position % BingoCard::kSide), static_cast<float>(row)};
}

}  // namespace

BingoCardView::Cell::Cell(Node& card, Vec2 centre)
    : root(card, {.position = centre}),
      ball(root, kBall, {.size = Vec2{23, 23}}),
      number(root, Rect::Around({}, {24, 24}), "", {.size = 12, .align = kCentre, .wrap = false}) {}

BingoCardView::BingoCardView()
    : BoardImgRoot(Node::Overlay(), {500, 644, 136, 164}, "Bingo/card"),
      LeftCount_Label(BoardImgRoot, {10, 134, 116, 24}, "", {.size = 13, .align = kCentre, .wrap = false}),
      ball_ex{.name = "ball_ex", .length = 0.6f, .pose = [this](float progress) {
                  // The size follows half a sine wave: 1 at the start, 2.2 halfway and 1 again at
                  // the end. The pose captures `this`, so the view must stay where it was built.
                  const float size = 1 + 1.2f * std::sin(std::numbers::pi_v<float> * progress);
                  for (Node* cell : popping_) {
                      cell->scale = {size, size};
                      cell->depth = progress < 1 ? -1 : 0;
                  }
              }} {
    BoardImgRoot.depth = depth::kHud;
    for (std::size_t position = 0; position < BingoCard::MAX_Number; ++position) {
        // popping_ points into these cells, so they have to keep their addresses after this loop.
        // Position 7 gets its centre at 68, 44.
        BoardImgs.emplace_back(BoardImgRoot, Vec2{20, 20} + GridPlace(position) * 24);
    }
}

void BingoCardView::Show(const BingoCard& card) {
    // Runs a pop still under way to its end, which returns its cells to size 1 and depth 0. Once
    // popping_ is cleared, the pose could no longer reach them.
    animator_.Advance(ball_ex.length);
    popping_.clear();
    for (std::size_t position = 0; position < BingoCard::MAX_Number; ++position) {
        Cell& cell = BoardImgs[position];
        // cell.marked still holds the state shown before, so the comparison must come before the
        // next line overwrites it.
        if (card.Numbers[position] && !cell.marked) popping_.push_back(&cell.root);
        cell.marked = card.Numbers[position];
        cell.ball.tint = cell.marked ? kWhite : kUnmarked;
        cell.number.text = std::to_string(card.BingoBoard[position] + 1);
        cell.number.style.color = cell.marked ? kWhite : kPanelTextColor;
    }
    UpdateLeftCountLabel(card.GetActiveNumberCount());
}

// The label counts down: 7 marks read 13/20.
void BingoCardView::UpdateLeftCountLabel(int marks) {
    LeftCount_Label.text =
        fmt::format("남은횟수 : {}/{}", BingoCard::Max_Ball_Count - marks, BingoCard::Max_Ball_Count);
}

void BingoCardView::Update() {
    animator_.Advance(Time::Delta());
}

BingoBall::BingoBall(TwoFingerCatch::Target& target, const Picture& picture)
    : AppearObjectEffectSP(target.body, "Bingo/sparkle"),
      ball(target.body, picture),
      AppearObjectNumber(target.body, Rect::Around({}, {100, 100}), "", kCaption.Sized(48)) {}

void BingoBall::SetNumber(int index) {
    AppearObjectNumber.text = std::to_string(index + 1);
    AppearObjectEffectSP.active = IsLuckyNumber(index);
}

bool DrawBingoResult(const BingoCard& card, std::string_view verdict) {
    static const Picture trim{"Bingo/result_trim"};
    constexpr Rect kFrame{20, 140, 600, 850};
    gui::Blocker(kFrame);
    gui::Texture(kFrame, kPanel);
    gui::Texture({20, 140, 600, 90}, trim);
    gui::Label({0, 150, 640, 76}, "!! 빙고결과 !!", kResultText.Sized(40));

    for (std::size_t position = 0; position < BingoCard::MAX_Number; ++position) {
        // Five columns 113.75 apart span 50 to 590, which leaves 30 on either side within the
        // frame. The last row ends at 691, above the verdict at 700.
        const Rect cell = Rect{50, 226, 85, 85}.Moved(GridPlace(position) * Vec2{113.75f, 95});
        const bool marked = card.Numbers[position];
        gui::Texture(cell, kBall, marked ? kWhite : kUnmarked);
        gui::Label(cell, std::to_string(card.BingoBoard[position] + 1),
                   kCaption.Sized(30).Outlined(marked ? kInk : kPanelTextColor));
    }

    gui::Label({40, 700, 560, 200}, verdict, kResultText.Sized(25).Unwrapped());
    return gui::Button({175, 900, 291, 72}, "확인", Buy_Money_Button_Img);
}
