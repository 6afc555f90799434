/*
 * Holds the six games and draws the screen around the open one. mState picks the entry both in
 * kGames and in games_, so title, reporting and game stay together. DrawGUI draws the payment row
 * first and then the game; a press on the game's start button goes through OnStartButton, and
 * BeginRun follows once the payment is taken. OpenGame, BeginRun and DrawGUI need an open game.
 */
#include "bonusgames/minigames/minigame_manager.h"

#include <fmt/core.h>

#include "bonusgames/minigames/baseball_game.h"
#include "bonusgames/minigames/build_game.h"
#include "bonusgames/minigames/candle_game.h"
#include "bonusgames/minigames/count_game.h"
#include "bonusgames/minigames/ladder_game.h"
#include "bonusgames/minigames/updown_game.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"
#include "shell/analytics_manager.h"
#include "shell/play_info_manager.h"

namespace {

template <class Game>
std::unique_ptr<Minigame> Make(MinigameManager& frame) {
    return std::make_unique<Game>(frame);
}

struct GameEntry {
    std::string_view name;
    std::string_view title;
    std::unique_ptr<Minigame> (*make)(MinigameManager&);
    void (*report_start)();
};

/// In the order of MinigameState.
constexpr std::array kGames{
    GameEntry{"업&다운", "업&다운 게임", Make<UpdownGame>, AnalyticsManager::onStartMinigame1},
    GameEntry{"머니스톱", "머니스톱 게임", Make<CountGame>, AnalyticsManager::onStartMinigame2},
    GameEntry{"건물쌓기", "건물쌓기 게임", Make<BuildGame>, AnalyticsManager::onStartMinigame3},
    GameEntry{"초당증가금", "초당증가금 게임", Make<CandleGame>, AnalyticsManager::onStartMinigame4},
    GameEntry{"부자사다리", "부자사다리", Make<LadderGame>, AnalyticsManager::onStartMinigame5},
    GameEntry{"숫자야구", "야구 게임", Make<BaseballGame>, AnalyticsManager::onStartMinigame6},
};

// None is 0, so the subtraction wraps to the largest size_t, and the range check in
// GetMinigameName turns that into an empty name. Updown, which is 1, gives 0.
std::size_t IndexOf(MinigameManager::MinigameState state) {
    return static_cast<std::size_t>(state) - 1;
}

}  // namespace

// Defined here because unique_ptr needs the whole Minigame type to destroy games_, and the header
// only declares it.
MinigameManager::MinigameManager() = default;
MinigameManager::~MinigameManager() = default;

void MinigameManager::Load() {
    UI = ingameUI::Instance;
    for (std::size_t game = 0; game < kGames.size(); ++game) games_[game] = kGames[game].make(*this);
}

std::string_view MinigameManager::GetMinigameName(MinigameState state) {
    return IndexOf(state) < kGames.size() ? kGames[IndexOf(state)].name : "";
}

void MinigameManager::SetState(MinigameState state) {
    mState = state;
    // The old table belongs to the game that was open before; a newly chosen payment fills it
    // again.
    RewardInfo_Label.clear();
}

void MinigameManager::SetMenuOff() {
    mState = MinigameState::None;
    GameState = MinigamePayment::None;
}

Minigame& MinigameManager::OpenGame() const {
    return *games_[IndexOf(mState)];
}

void MinigameManager::SetRewardInfoLabel() {
    RewardInfo_Label = OpenGame().RewardPreview();
}

void MinigameManager::BeginRun(const StartMinigameDelegate& start) {
    Sound_Shine.Play();
    kGames[IndexOf(mState)].report_start();
    start();
}

void MinigameManager::DrawGUI() {
    const bool exit_pressed = PageFrame(kGames[IndexOf(mState)].title);
    gui::Label({25, 160, 170, 70},
               fmt::format("잼 : {}\n날개잼 : {}", moneymanager::NumToMoney(moneymanager::GetJam()),
                           moneymanager::NumToMoney(PlayInfoManager::RulletPoint)),
               TextStyle{.size = 20}.Unwrapped());
    {
        const gui::Group panel(kPageContent);
        DrawRow({0, 0, 640, Minigame::kField.y}, 0, true);
        DrawRow(Minigame::kField, 1, false);
        DrawStartButton();
        OpenGame().Draw();
    }
    // Handled after the drawing, since closing sets mState to None, which OpenGame and the title
    // lookup can't index. During a run the press is dropped.
    if (exit_pressed && !isMinigameProcess) {
        UI->SetMenuOff();
        UI->mState = ingameUI::MenuState::Menu2_Sub;
    }
}
