/*
 * Starts a prepared late game once, brings it to a free play field, and feeds it one input after
 * another. Each Feed hands the bytes to the target, checks the amounts and the logged faults, and
 * then closes what the input has opened, since the same game takes the next input too.
 */
#include "robustness/fuzz_targets.h"

#include "achievements/ability_ui.h"
#include "engine/log.h"
#include "engine/text_layout.h"
#include "mainscreen/ingame_ui.h"
#include "playtest/prepared_saves.h"
#include "robustness/inspection.h"

std::vector<FuzzTarget> AllFuzzTargets() {
    std::vector<FuzzTarget> targets = RecordTargets();
    std::ranges::move(ReplyTargets(), std::back_inserter(targets));
    return targets;
}

FuzzedGame::FuzzedGame(FuzzTarget target) : target_(std::move(target)) {
    Log::Redirect([](std::string_view) {});
    Player::Options options{.data_folder = data_folder_.Path()};
    options.settings.device.installed_packages = {"installed"};
    InstallSaves("late", options);

    Player& player = player_.emplace(options);
    player.Start();
    player.Until("닫기");
    player.Back();
    player.WaitUntil(IsPlayFieldFree);
}

FuzzedGame::~FuzzedGame() {
    // The game shuts down while its log is still silenced. Only then does the log get its usual
    // way back.
    player_.reset();
    Log::Redirect({});
}

void FuzzedGame::Feed(const std::string& input) {
    target_.feed(*player_, input);
    ExpectNormalAmounts();
    if (!Log::Faults().empty()) Player::ExpectNoFaults();

    // What the input has opened must not pile up, nor hide the next one.
    while (player_->StandIns().dialogs.TakesAllInput()) player_->Back();
    if (ingameUI* ui = ingameUI::Instance) {
        ui->SetPopup("");
        ui->ability->new_ability = {};
        ui->ability->isnewAbility = false;
        ui->ability->showing_ability = nullptr;
        ui->SetMenuOff();
    }
    // The recorder lives as long as the game, so its list would grow with the inputs.
    player_->recorder.opened_addresses.clear();
}

void Show(Player& player) {
    player.Frame();
    for (const DrawItem& item : Stage::Snapshot()) {
        if (!item.text.empty()) LayOutText(item.text, item.style, item.box);
    }
}
