#pragma once

#include <string>

#include "engine/component.h"

/// The social screen: the friend tabs (ranking, invitations, gifts) and the server-rank tabs (rankings, donations,
/// the ranking war). It owns its two HUD buttons, "친구" on the bar and the round "랭킹".
/// It is made disabled; the game-start sequence enables it.
class NuvraUI : public Component {
public:
    enum class State {
        None,
        Rank,
        RankTotal,
        RankDonate,
        RankWar,
        RankMoney,
        RankWarTeam,
        Friend,
        Mail,
        Outrun,
        Warnning
    };
    enum class RankWarState { Base, Before, Score, Total };

    NuvraUI();
    ~NuvraUI() override;

    // The screen.
    bool isOnUI() const { return mState != State::None; }
    /// Closes it, unless it shows a notice that must be answered.
    void SetMenuOff();

    // The save after a reward (shell/reward_save.cpp).
    /// Writes every manager's file.
    static void UpdateSaveData(bool isNuvraSave);
    static void NuvraUpdateUser();
    static void loadGmaeUserInfoComplete();
    static void loadGameUserInfoError(const std::string& status, const std::string& message);

    // The ranking war, as the building panel sees it.
    std::string GetRankWarTimerLabel() const;
    void RequestWarRankPostScore();
    void RequestWarRankAvailable();

    static inline NuvraUI* Instance = nullptr;
    /// Real time of the last score upload.
    static inline float Last_Update_Time = -1;

    State mState = State::None;
    RankWarState mWarState = RankWarState::Base;
    /// A ranking or ranking-war request is in flight.
    bool isRankLoading = false;

private:
    InstanceSlot<NuvraUI> slot_{Instance, this};
};
