/*
 * Drives the whole game for tests: it launches a Player, taps away what greets it, and keeps the
 * log lines to print after a failure. The free functions act on the game's global instances, while
 * GameTest owns the Player and the log. An earlier run is forked off before Launch, so its state
 * in memory ends with the child process.
 */
#include "support/game_test.h"

#include <sys/wait.h>
#include <unistd.h>

#include <iostream>

#include "engine/log.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "shell/ticker_manager.h"
#include "social/nuvra_ui.h"

DateTime At(std::string_view text) {
    return DateTime::Parse(text).value();
}

ingameUI& Ui() {
    return *ingameUI::Instance;
}

void PinDraws(double percent) {
    // PinDraws(25) makes the source yield 0.25 on every call.
    Random::SetSource([percent] { return percent / 100; });
}

DrawList Drawn(std::string_view path) {
    DrawList items = Stage::Snapshot();
    // Items without a picture go first, as they have no path to compare. Both sides are lowered,
    // so case does not matter, and a prefix such as "item_1" also keeps "item_10".
    std::erase_if(items, [&](const DrawItem& item) {
        return !item.picture || !ToLowerAscii(item.picture.Path()).starts_with(ToLowerAscii(path));
    });
    return items;
}

std::string NextTickerLine() {
    TickerManager::Instance->SetMessage();
    return TickerManager::Instance->Line();
}

void PrintTo(DateTime time, std::ostream* stream) {
    *stream << time.ToString();
}

void PrintTo(Money amount, std::ostream* stream) {
    *stream << amount.number() << ',' << amount.length();
}

void ReachPlayField(Player& player) {
    player.Start();
    CloseGreetings(player);
}

std::vector<std::string> CloseGreetings(Player& player) {
    constexpr Vec2 kCloseButton{600, 197};
    // Bounds the loop, so a greeting that will not close ends in the exception below instead of a
    // hang.
    constexpr int kMostGreetings = 30;

    const ingameUI& ui = *ingameUI::Instance;
    std::vector<std::string> popups;
    for (int greeting = 0; greeting < kMostGreetings; ++greeting) {
        player.Wait(0.05);
        // Each round takes at most one action, and the wait at the top of the next lets the game
        // react. The field counts as free only when no button, popup or menu matched before it.
        if (player.Sees("닫기")) {
            player.Press("닫기");
        } else if (player.Sees("튜토리얼 끝내기")) {
            player.Press("튜토리얼 끝내기");
        } else if (player.Sees("야호!")) {
            player.Press("야호!");
        } else if (ui.isOnPopup()) {
            // The text is read before the press that closes the popup.
            popups.push_back(ui.Popup_Message);
            player.Press(player.Sees("예") ? "예" : "취소");
        } else if (ui.isOnMenu()) {
            player.Tap(kCloseButton);
        } else if (ui.nuvra->enabled) {
            return popups;
        }
    }
    throw PlayFailure("the play field did not come free");
}

GameTest::GameTest() {
    Log::Redirect([this](std::string_view line) { log_.emplace_back(line); });
}

GameTest::~GameTest() {
    // The player goes while its last lines can still reach `log_`. The redirect captures `this`,
    // so it must be gone before the members are destroyed.
    player_.reset();
    Log::Redirect({});
}

void GameTest::TearDown() {
    ReportFaultsAndScreen();
}

Player& GameTest::Launch() {
    return player_.emplace(options);
}

Player& GameTest::LaunchPlaying() {
    ReachPlayField(Launch());
    return *player_;
}

void GameTest::EarlierRun(const std::function<void(Player&)>& run) {
    ASSERT_FALSE(player_) << "an earlier run must come before Launch";
    // Output still buffered here would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        EXPECT_NO_THROW(run(Launch()));
        ReportFaultsAndScreen();
        std::fflush(nullptr);
        // Ends the child without destructors or exit handlers, and keeps it from running the
        // remaining tests. It does not flush stdio either, hence the flush before it.
        _exit(HasFailure() ? 1 : 0);
    }
    // Stays -1 if waitpid fails, so the assertion fails then too, as it does for a child killed by
    // a signal.
    int status = -1;
    waitpid(child, &status, 0);
    ASSERT_EQ(status, 0) << "the earlier run failed";
}

int GameTest::Logged(std::string_view part) const {
    return static_cast<int>(
        std::ranges::count_if(log_, [&](const std::string& line) { return line.find(part) != std::string::npos; }));
}

void GameTest::ReportFaultsAndScreen() const {
    EXPECT_NO_THROW(Player::ExpectNoFaults());
    if (!HasFailure()) return;
    constexpr std::size_t kLinesShown = 25;
    std::cout << "The end of the log:\n";
    // The smaller count keeps last() in range: 10 lines are all shown, and of 40 only the last 25.
    for (const std::string& line : std::span(log_).last(std::min(log_.size(), kLinesShown))) {
        std::cout << line.substr(0, 300) << '\n';
    }
    if (player_) std::cout << "The screen:\n" << Describe(player_->Texts());
}
