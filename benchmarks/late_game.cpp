/*
 * Brings a game on a prepared save into the heavy states that benchmarks need, partly by playing
 * and partly by writing to the game's globals. Enter has to run first, because the other methods
 * rely on the running player or on the field's instances.
 */
#include "late_game.h"

#include "economy/moneymanager.h"
#include "engine/log.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/banknotes.h"
#include "playfield/charactercontrol.h"
#include "playfield/moneyapear.h"
#include "playfield/sub_character.h"
#include "playtest/prepared_saves.h"

namespace {

Player::Options Prepare(const std::string& data_folder, int width, int height) {
    Log::Redirect([](std::string_view) {});
    Player::Options options{.data_folder = data_folder, .width = width, .height = height};
    InstallSaves("late", options);
    return options;
}

}  // namespace

// data_folder_ is declared before player, so its path exists when Prepare installs the save there,
// and it outlives the player.
LateGame::LateGame(int width, int height) : player(Prepare(data_folder_.Path(), width, height)) {}

void LateGame::Enter() {
    player.Start();
    player.Wait(1);
    Dismiss();
    player.WaitUntil([] { return !ingameUI::Instance->isOnMenu(); }, "a free play field");
}

void LateGame::Dismiss() {
    for (const std::string_view answer : {"아니요", "닫기"}) {
        while (player.Sees(answer)) player.Press(answer);
    }
}

void LateGame::FillTheAir() {
    constexpr int kNotesPerFrame = 8;
    // Counting from 1 puts a frame after notes 8, 16 and so on, never before the first.
    for (int note = 1; note <= Banknotes::kCount; ++note) {
        moneyapear::Instance->MoneyAppearsAtHit(moneymanager::GetMPG(), {320, 980}, true);
        if (note % kNotesPerFrame == 0) player.Frame();
    }
    moneyapear::Instance->ClearPlusMoney();
}

void LateGame::StartFever() {
    ingameUI::Instance->fevergauge = 100;
    player.Tap(kScreen.Centre());
    player.Until("아니요");
    Dismiss();
    player.WaitUntil([] { return moneyapear::Instance->isFever; }, "the fever");
}

void LateGame::SetDigits(int digits) {
    // The rate has six digits fewer than the wallet, 6 against 12 for example, so `digits` must be
    // above 6.
    const Money rate("415926", digits - 6);
    moneymanager::total_money = Money("138020413648", digits);
    moneymanager::money_per_sec = moneymanager::money_per_get = rate;
    for (const auto& sub : charactercontrol::Instance->SubCharacters) sub->MPG = rate;
}
