#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "playtest/player.h"

/// Hands any bytes to one of the game's readers, and then has the game use and show what it has read.
struct FuzzTarget {
    /// Also the name of its folder in tests/robustness/corpus.
    std::string name;
    void (*feed)(Player& player, const std::string& input);
};

std::vector<FuzzTarget> RecordTargets();
std::vector<FuzzTarget> ReplyTargets();
std::vector<FuzzTarget> AllFuzzTargets();

/// The late game, running, for a target to feed on.
class FuzzedGame {
public:
    explicit FuzzedGame(FuzzTarget target);
    ~FuzzedGame();

    /// Throws a PlayFailure when the input leads to a fault or to an amount that is not in normal form.
    void Feed(const std::string& input);

private:
    FuzzTarget target_;
    TemporaryFolder data_folder_;
    std::optional<Player> player_;
};

/// One of `choices`, picked by the input, so that each input costs one frame and all together reach every screen.
template <class T>
T PickBy(std::string_view input, std::initializer_list<T> choices) {
    return choices.begin()[input.size() % choices.size()];
}

/// Runs a frame and sets its texts.
void Show(Player& player);
