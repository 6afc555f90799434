#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "bonusgames/bingo/bingo_card.h"
#include "bonusgames/two_finger_catch.h"
#include "engine/animation.h"

/// The small card at the right edge of the field.
class BingoCardView {
public:
    BingoCardView();

    void Show(const BingoCard& card);
    /// Lets the marks that the last Show added pop out.
    void CelebrateNewMarks() { animator_.Play(ball_ex); }
    void Update();

private:
    struct Cell {
        Cell(Node& card, Vec2 centre);

        Node root;
        Sprite ball;
        Text number;
        bool marked = false;
    };

    void UpdateLeftCountLabel(int marks);

    ScreenPicture BoardImgRoot;
    Text LeftCount_Label;
    /// By position.
    std::deque<Cell> BoardImgs;
    std::vector<Node*> popping_;
    Clip ball_ex;
    Animator animator_;
};

/// A number ball on one target of a catch.
struct BingoBall {
    BingoBall(TwoFingerCatch::Target& target, const Picture& picture);
    void SetNumber(int index);

    /// The sparkle of a lucky number.
    Sprite AppearObjectEffectSP;
    Sprite ball;
    Text AppearObjectNumber;
};

/// The finished card with its verdict. True when "확인" is pressed.
bool DrawBingoResult(const BingoCard& card, std::string_view verdict);
