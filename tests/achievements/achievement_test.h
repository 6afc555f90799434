#pragma once

#include <array>

#include "achievements/ability_manager.h"
#include "achievements/ability_ui.h"
#include "economy/moneymanager.h"
#include "engine/random.h"
#include "shell/play_info_manager.h"
#include "support/game_test.h"

class AchievementTest : public GameTest {
protected:
    /// A free play field with no tips to come, no gems and no achievement, on which no hit is gold.
    Player& Play() {
        player_ = &LaunchPlaying();
        PinDraws(50);
        moneymanager::PassTutorial_Bank = moneymanager::PassTutorial_Fever = true;
        moneymanager::Jam = "0";
        moneymanager::total_money = moneymanager::money_per_sec = {};
        AbilityManager::SetZero();
        return *player_;
    }

    /// Closes every announcement and tells how many there were.
    int CloseAnnouncements() {
        int closed = 0;
        for (player_->Frame(); AbilityUI::Instance->isnewAbility && closed < 200; ++closed) player_->Press("닫기");
        return closed;
    }

    static AbilityManager::Ability& Entry(std::size_t index) { return *AbilityManager::Abilitys.at(index); }

    /// Completes the entries from `first` to `last` as a loaded record would.
    static void Grant(std::size_t first, std::size_t last) {
        for (std::size_t index = first; index <= last; ++index) Entry(index).LoadData(100);
    }

    static std::array<float, 9> Multipliers() {
        using M = AbilityManager;
        return {M::AddFevermoney,    M::AddFevergauge,    M::AddMPS,          M::AddMPG,         M::AddInterestTime,
                M::AddInterestMoney, M::AddGoldmoneyRate, M::AddSupportAlive, M::AddSupportSpeed};
    }

private:
    Player* player_ = nullptr;
};
