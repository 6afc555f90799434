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

    /// Marks that it has not shown before pop out.
    void Show(const BingoCard& card);
    void Update();

private:
    struct Cell {
        Cell(Node& card, Vec2 centre);

        Node root;
        Sprite ball;
        Text number;
        bool marked = false;
    };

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

    Sprite sparkle;
    Sprite ball;
    Text number;
};

/// The finished card with its verdict. True when "확인" is pressed.
bool DrawBingoResult(const BingoCard& card, std::string_view verdict);
