#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "economy/money.h"
#include "playtest/player.h"
#include "playtest/prepared_saves.h"

class ingameUI;

/// "yyyy-MM-dd HH:mm:ss" as a moment.
DateTime At(std::string_view text);

/// The controller of the game screen, which must be loaded.
ingameUI& Ui();

/// Every draw falls that many hundredths of the way through its range.
void PinDraws(double percent);

/// What is on the screen of the pictures whose path begins so, back to front.
DrawList Drawn(std::string_view path);

/// Moves the ticker of the game screen on to its next line, and returns that line.
std::string NextTickerLine();

// These print readably in a failed expectation.
void PrintTo(DateTime time, std::ostream* stream);
void PrintTo(Money amount, std::ostream* stream);

/// Starts the game, skips the tutorial and closes all that greets the player, by the real buttons. It returns on a
/// free play field. The day's gift has then been paid, and the attendance spin is still due.
void ReachPlayField(Player& player);
/// Closes all that greets the player in the scene just loaded, by the real buttons, until the play field is free.
/// It returns the texts of the popups that it closed.
std::vector<std::string> CloseGreetings(Player& player);

/// A test of the whole game through a Player, on a data folder of its own. A test may set the managers' state
/// directly to save itself hours of tapping. It fails if the game reports a fault or lacks a picture.
class GameTest : public testing::Test {
protected:
    GameTest();
    ~GameTest() override;
    void TearDown() override;

    /// Starts the app with `options`, once in a process.
    Player& Launch();
    /// Launch, then ReachPlayField.
    Player& LaunchPlaying();

    /// Plays an earlier run of the app on the same data folder, in a process of its own, so that only its files
    /// reach the test. The app is killed at the end unless `run` quits it. Call this before Launch.
    void EarlierRun(const std::function<void(Player&)>& run);

    /// How many lines of the game's log contain `part`.
    int Logged(std::string_view part) const;

    TemporaryFolder data_folder;
    Player::Options options{.data_folder = data_folder.Path()};

private:
    void ReportFaultsAndScreen() const;

    std::vector<std::string> log_;
    std::optional<Player> player_;
};
