#pragma once

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "playfield/charactercontrol.h"
#include "playfield/moneyapear.h"
#include "support/game_test.h"

/// A point of the play field with no button near it.
inline constexpr Vec2 kOnTheField{320, 560};

/// The play field with nothing left to chance: no gold hits, no fever, no achievements, no tips and an empty wallet.
class FieldTest : public GameTest {
protected:
    Player& LaunchCalm() {
        Player& player = LaunchPlaying();
        Calm();
        return player;
    }

    static void Calm() {
        AbilityManager::SetZero();
        AbilityManager::Instance->enabled = false;
        AbilityManager::AddFevergauge = 0;
        moneyapear::Instance->GoldMoneyRate = 0;
        moneymanager::PassTutorial_Bank = moneymanager::PassTutorial_Fever = true;
        moneymanager::total_money = moneymanager::money_per_sec = {};
        moneymanager::money_per_get = Money("1000");
    }

    static charactercontrol& Field() { return *charactercontrol::Instance; }
    static std::string Wallet() { return moneymanager::GetMoney().number(); }

    /// Taps at ten a second.
    static void TapField(Player& player, int times = 1, Vec2 where = kOnTheField) {
        for (int tap = 0; tap < times; ++tap) {
            player.Tap(where);
            for (int frame = 0; frame < 4; ++frame) player.Frame();
        }
    }
};
