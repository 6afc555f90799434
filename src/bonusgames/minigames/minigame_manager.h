#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "bonusgames/minigames/minigame_rewards.h"
#include "engine/component.h"
#include "shell/theme.h"

class ingameUI;
class Minigame;

/// The frame of the six minigames: which one is open, the screen around it and the payment for a run.
/// The main screen draws it in place of its pages. The games themselves derive from Minigame.
class MinigameManager : public Component {
public:
    /// Game N is opened from card N of the character cards.
    enum class MinigameState { None, Updown, Count, Build, Candle, Ladder, BaseBall };
    using StartMinigameDelegate = std::function<void()>;

    static inline MinigameManager* Instance = nullptr;

    MinigameManager();
    ~MinigameManager() override;
    void Load() override;

    // For the main screen.

    bool isOnUI() const { return mState != MinigameState::None; }
    void SetState(MinigameState state);
    /// Closes the screen and forgets the payment. Only ingameUI::SetMenuOff calls this.
    void SetMenuOff();
    void DrawGUI();
    /// Empty for `None`.
    static std::string_view GetMinigameName(MinigameState state);

    // For the games.

    /// Checks the chosen payment and asks the player, then takes it and calls `start`.
    void OnStartButton(StartMinigameDelegate start);
    int GetGameRewardRate_Type1(int count) const { return MultiplierReward(GameState, count); }
    int GetGameRewardRate_Type2(int count) const { return LevelsReward(GameState, count); }

    static constexpr Sound Sound_Button{"Sound/minigame_button"};
    static constexpr Sound Sound_Click{"Sound/minigame_click"};
    static constexpr Sound Sound_Pop{"Sound/minigame_pop"};
    static constexpr Sound Sound_Bang{"Sound/minigame_bang"};
    static constexpr Sound Sound_Shine{"Sound/minigame_shine"};
    static constexpr Sound Sound_Fanfare{"Sound/minigame_fanfare"};
    static constexpr Sound Sound_Error{"Sound/minigame_error"};
    static constexpr Sound Sound_Spin{"Sound/minigame_spin"};
    static constexpr Sound Sound_Shot{"Sound/minigame_shot"};

    ingameUI* UI = nullptr;
    MinigameState mState = MinigameState::None;
    /// A run is under way: the screen can't be left, nor the payment changed.
    bool isMinigameProcess = false;
    /// The running game's counter: chances left in the guessing games, successes so far in the others.
    int ChanceCount = 0;
    /// The payment chosen for the next run. It outlasts the run, until the screen is closed.
    MinigamePayment GameState = MinigamePayment::None;
    /// What each result would pay in the open game; empty until a payment is chosen.
    std::string RewardInfo_Label;

private:
    Minigame& OpenGame() const;
    void DrawStartButton();
    void SetRewardInfoLabel();
    void BeginRun(const StartMinigameDelegate& start);

    std::array<std::unique_ptr<Minigame>, 6> games_;
    InstanceSlot<MinigameManager> slot_{Instance, this};
};
