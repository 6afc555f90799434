#pragma once

#include "bonusgames/minigames/minigame_manager.h"
#include "economy/moneymanager.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"
#include "support/page_fixture.h"

/// A player with 1000 won, 1000 gems, 100 wing gems and no pass, who opens the minigames from their cards.
class MinigameFixture : public PageFixture {
protected:
    using Game = MinigameManager::MinigameState;

    static constexpr Vec2 kWingGems{80, 360}, kTwentyGems{240, 360}, kHundredGems{400, 360}, kPass{560, 360};
    /// A spot of the game's field without a button.
    static constexpr Vec2 kAnywhere{20, 900};

    void SetUp() override {
        Begin();
        moneymanager::total_money = Money("1000");
        moneymanager::Jam = "1000";
        PlayInfoManager::RulletPoint = "100";
        PlayInfoManager::Minigame_Pass = "0";
    }

    static MinigameManager& Frame() { return *MinigameManager::Instance; }

    void Open(Game game) {
        const int card = static_cast<int>(game);
        if (!charactercontrol::IsSubShown(card - 1)) charactercontrol::Instance->BuySubRod(card - 1);
        ShowCard(card);
        player->Press(MinigameManager::GetMinigameName(game));
    }

    void Start(Vec2 payment = kWingGems) {
        player->Tap(payment);
        Buy("도전");
    }

    void Play(Game game) {
        Open(game);
        Start();
    }

    /// Reads the result and closes it, which leaves the screen idle.
    void ExpectResult(std::string_view text) {
        player->Until(text);
        player->Press("예");
        EXPECT_FALSE(Ui().isOnPopup());
        EXPECT_FALSE(Frame().isMinigameProcess);
    }

    void ExpectBestRecord() {
        player->Until("최고기록 달성으로 미니게임 이용권 3개를 지급합니다! 최고기록 보상은 앞으로 4번 더");
        player->Press("확인");
        EXPECT_EQ(PlayInfoManager::Minigame_Pass, "3");
    }
};
