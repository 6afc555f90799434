#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>

#include "playtest/player.h"

/// Does at random all that a player and a device can do to the game. The same seed does the same.
class RandomPlayer {
public:
    RandomPlayer(Player& player, std::uint64_t seed) : player_(player), generator_(seed) {}

    /// One input, or a short run of them such as a burst of taps.
    void Act();

    /// Tries as a player would to get back to the play field, once the outside parties work again, and to earn money
    /// there. Throws a PlayFailure at a dead end.
    void ReturnToPlayField();

    /// The touches, keys, pauses, clock jumps and outages so far.
    std::uint64_t Inputs() const { return inputs_; }

    /// Runs after every input.
    std::function<void()> after_input = [] {};

private:
    /// What the player remembers of a text.
    struct Acquaintance {
        /// How often a press on it has sounded like a button, and how often not.
        int heard = 0;
        int silent = 0;
        /// In glances.
        int appeared = 0;
        int last_seen = -1;
    };

    // Touches.
    void PressText();
    void PressPicture();
    void TapAnywhere();
    void TapAgain();
    void TapCloud();
    void Drag();
    void TurnWheel();
    void CatchPair();
    void TwoFingers();
    void LeaveFingerDown();

    // Keys.
    void Back();
    void Type();

    // The device and the outside parties.
    void Wait();
    void Pause();
    void JumpClock();
    void BreakMessenger();
    void BreakGameServer();
    void MendServices();

    /// One step towards the play field. False when nothing on the screen looks like the way out.
    bool PressWayOut();
    bool TapPays();

    void Tap(Vec2 position);
    void Count();
    std::optional<Vec2> AnySmallPicture();
    Vec2 Anywhere();
    int Below(std::size_t count) { return static_cast<int>(generator_() % count); }
    bool OneIn(std::size_t count) { return Below(count) == 0; }
    const auto& AnyOf(const auto& choices) { return choices[Below(std::size(choices))]; }

    Player& player_;
    /// Its own, so that the game's draws don't depend on the player's.
    std::mt19937_64 generator_;
    std::uint64_t inputs_ = 0;
    Vec2 last_tap_{};
    /// By a text without its digits.
    std::map<std::string, Acquaintance> known_texts_;
    int glances_ = 0;
};
