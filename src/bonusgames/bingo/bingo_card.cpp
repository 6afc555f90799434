/*
 * Keeps a bingo card's state and its scoring, without drawing or timing. BingoBoard and Numbers
 * run in parallel by position, and on a card in play BingoBoard holds each index from 0 to 24
 * once. Shuffled and Parse both hand out cards that meet this, and the save string carries the two
 * arrays one after the other.
 */
#include "bonusgames/bingo/bingo_card.h"

#include <algorithm>
#include <numeric>

#include "engine/random.h"

namespace {

constexpr std::size_t kCells = BingoCard::MAX_Number;
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxy";

constexpr std::array kGemsByLines{0, 1, 2, 3, 5, 10, 15, 20};

}  // namespace

BingoCard BingoCard::Shuffled() {
    BingoCard card;
    std::iota(card.BingoBoard.begin(), card.BingoBoard.end(), 0);
    Random::Shuffle(card.BingoBoard);
    return card;
}

std::string BingoCard::ToString() const {
    std::string text;
    for (const bool marked : Numbers) text += marked ? '1' : '0';
    for (const int number_index : BingoBoard) text += kLetters[static_cast<std::size_t>(number_index)];
    return text;
}

std::optional<BingoCard> BingoCard::Parse(std::string_view text) {
    if (text.size() < kCells) return std::nullopt;
    // With exactly 25 characters this is empty, and the shuffled board stands. A missing, repeated
    // or foreign letter fails the permutation test, which keeps the indexes between 0 and 24. Text
    // after the fiftieth character is ignored.
    const std::string_view letters = text.substr(kCells, kCells);
    if (!letters.empty() && !std::ranges::is_permutation(letters, kLetters)) return std::nullopt;

    BingoCard card = letters.empty() ? Shuffled() : BingoCard();
    std::ranges::transform(text.substr(0, kCells), card.Numbers.begin(), [](char mark) { return mark == '1'; });
    std::ranges::transform(letters, card.BingoBoard.begin(), [](char letter) { return letter - 'a'; });
    if (card.IsFinished()) return std::nullopt;
    return card;
}

void BingoCard::Mark(int number_index) {
    for (std::size_t position = 0; position < kCells; ++position) {
        if (BingoBoard[position] == number_index) Numbers[position] = true;
    }
}

int BingoCard::GetActiveNumberCount() const {
    return static_cast<int>(std::ranges::count(Numbers, true));
}

std::vector<int> BingoCard::UnmarkedNumbers() const {
    std::vector<int> unmarked;
    for (std::size_t position = 0; position < kCells; ++position) {
        if (!Numbers[position]) unmarked.push_back(BingoBoard[position]);
    }
    return unmarked;
}

int BingoCard::BingoCheck() const {
    const auto line = [this](std::size_t first, std::size_t step) {
        for (std::size_t cell = 0; cell < kSide; ++cell) {
            if (!Numbers[first + cell * step]) return 0;
        }
        return 1;
    };
    // The diagonals are 0, 6, 12, 18, 24 and 4, 8, 12, 16, 20. Below, row i starts at 5i with step
    // 1, and column i starts at i with step 5.
    int lines = line(0, kSide + 1) + line(kSide - 1, kSide - 1);
    for (std::size_t i = 0; i < kSide; ++i) lines += line(i * kSide, 1) + line(i, kSide);
    return lines;
}

int BingoGemsFor(int lines) {
    // Seven lines or more share the last entry, so 9 lines pay 20 gems.
    return kGemsByLines[std::min(static_cast<std::size_t>(lines), kGemsByLines.size() - 1)];
}
