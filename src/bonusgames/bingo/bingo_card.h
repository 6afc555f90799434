#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A 5 x 5 bingo card. Positions run row by row from 0; the numbers 1 to 25 are handled as indexes from 0.
struct BingoCard {
    static constexpr std::size_t kSide = 5;
    static constexpr std::size_t MAX_Number = kSide * kSide;
    /// The marks at which a card is scored.
    static constexpr int Max_Ball_Count = 20;

    /// Without marks.
    static BingoCard Shuffled();

    /// The bingo string: 25 marks as '0' or '1', then the 25 numbers as 'a' to 'y'.
    std::string ToString() const;
    /// Marks alone get a shuffled card. Nothing for a text that is no card still in play.
    static std::optional<BingoCard> Parse(std::string_view text);

    void Mark(int number_index);
    int GetActiveNumberCount() const;
    bool IsFinished() const { return GetActiveNumberCount() >= Max_Ball_Count; }
    std::vector<int> UnmarkedNumbers() const;

    /// The complete rows, columns and diagonals.
    int BingoCheck() const;

    // By position: whether it is marked, and its number's index.
    std::array<bool, MAX_Number> Numbers{};
    std::array<int, MAX_Number> BingoBoard{};
};

/// The gems for a finished card with that many lines.
int BingoGemsFor(int lines);

/// The numbers 1 to 5 pay gems when they are caught.
constexpr bool IsLuckyNumber(int number_index) {
    return number_index < 5;
}
