#pragma once

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "services/local/local_game_server.h"
#include "services/local/local_live_ops.h"
#include "services/services.h"
#include "shell/ingame_message_ui.h"
#include "shell/play_info_manager.h"
#include "support/game_test.h"

/// A game on its play field, for the tests of the roulettes and rewards.
class RewardTest : public GameTest {
protected:
    using Page = ingameUI::MenuState;

    /// No achievement is then completed, so none interrupts or changes a rate.
    void Begin() {
        player = &LaunchPlaying();
        AbilityManager::Instance->enabled = false;
    }

    static LocalGameServer& Server() { return dynamic_cast<LocalGameServer&>(*Services::game_server); }

    /// When the notification is due, to the minute; empty when none is set.
    static std::string NotificationTime(int id) {
        const auto& set = dynamic_cast<LocalLiveOps&>(*Services::live_ops).Notifications();
        return set.contains(id) ? set.at(id).due.Format("MM-dd HH:mm") : "";
    }

    static void OwnCharacter(int slot) { charactercontrol::Instance->BuySubRod(slot); }

    /// Raises the wands of all who are owned to the top.
    static void CompleteWands() {
        constexpr int kWandLevels = moneymanager::kWandCount * Price_Node::kMaxWandLevel;
        moneymanager::Menu2LevelUp(kWandLevels);
        for (int& level : charactercontrol::SubRodLevels) {
            if (level != charactercontrol::kNotOwned) level = kWandLevels - 1;
        }
    }

    void OpenTab(std::string_view tab) {
        if (Ui().mState == Page::None) player->Press("룰렛");
        player->Press(tab);
    }

    void AwaitPrize() {
        ASSERT_TRUE(Ui().isrullet_on);
        player->WaitUntil([] { return !Ui().isrullet_on; }, "the spin's end");
        player->Frame();
    }

    void Spin(double percent) {
        PinDraws(percent);
        Ui().message->ClearUI();
        player->Press("돌리기");
        AwaitPrize();
    }

    std::string LabelUnderPointer() const {
        for (const VisibleText& seen : player->Texts("\n")) {
            if ((seen.box.Centre() - Vec2{320, 342}).Length() < 8) return seen.text;
        }
        return "";
    }

    Player* player = nullptr;
};
