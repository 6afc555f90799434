// The readers of all that is stored.

#include "achievements/ability_ui.h"
#include "bonusgames/bank/bank.h"
#include "bonusgames/bingo/bingo_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "robustness/fuzz_targets.h"
#include "services/local/messenger_account.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/logo_scene.h"
#include "shell/network_constant.h"
#include "shell/nuvra_manager.h"
#include "shell/play_info_manager.h"
#include "shell/scene_names.h"
#include "shell/start/save_preview.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

using Page = ingameUI::MenuState;

/// However little of the input was sound, what the owner would then save must load in full.
void ReadAndReadBack(const std::string& input, const RecordParser& read, const std::function<std::string()>& write) {
    // The result is ignored on purpose, since refusing the input is fine. A reader may have stored
    // part of it before giving up, and that half-loaded state is what write must still turn into a
    // readable record.
    TryParse("the input", input, read);
    const std::string saved = write();
    if (!TryParse("the saved record", saved, read)) throw PlayFailure("the game can't read its own " + saved);
}

/// For a reader that reports a failure by its result.
RecordParser Throwing(bool (*read)(std::string_view)) {
    // Turns a result of false into a RecordError, so that both kinds of reader can go through
    // TryParse.
    return [read](std::string_view record) {
        if (!read(record)) throw RecordError("malformed");
    };
}

void ShowPage(Player& player, Page page) {
    ingameUI::Instance->mState = page;
    Show(player);
}

// The input decides which page is shown, so the different pages get drawn in the course of many
// inputs.
void ShowAnyPage(Player& player, std::string_view input) {
    ShowPage(player, PickBy(input, {Page::None, Page::Menu1, Page::Menu2_Sub, Page::Menu3, Page::PlayInfo,
                                    Page::DailyGift, Page::DailyMission}));
}

/// Reading a damaged file keeps a copy of it, and a million of those would fill the disk.
void WithFile(const std::string& path, const std::function<void()>& read) {
    // If read throws, neither file is removed and the input that caused it stays on disk.
    read();
    Files::Remove(path);
    Files::Remove(path + ".damaged");
}

// SaveFile does the writing, so the input arrives as the content of a properly made file.
// Encrypted goes past it to test the bytes themselves.
void WithRecord(std::string_view prefix, const std::string& record, const std::function<void()>& read) {
    const std::string path = SaveFile::Open(prefix, Messenger::user_info.user_id);
    SaveFile::Write(path, record);
    WithFile(path, read);
}

void Economy(Player& player, const std::string& input) {
    // The preview has a reader of its own for the same record. It gets a fresh object each time,
    // and a refusal doesn't stop the rest.
    TryParse("the input", input, [](std::string_view record) { SavePreview().LoadData(record); });
    // One process runs many inputs, so state left by the last one has to go before the next is
    // read. The other targets that start with SetZero do so for the same reason.
    moneymanager::SetZero();
    ReadAndReadBack(input, Throwing(moneymanager::LoadData), moneymanager::GetSaveData);
    moneymanager::PassTutorial = moneymanager::PassTutorial_Bank = moneymanager::PassTutorial_Fever = true;
    // Open for one choice in three, so that the page below is mostly seen without the bank.
    Bank::Instance->SetMenu(PickBy(input, {true, false, false}));
    ShowAnyPage(player, input);
}

void Achievements(Player& player, const std::string& input) {
    AbilityManager::SetZero();
    ReadAndReadBack(input, Throwing(AbilityManager::LoadData), AbilityManager::GetSaveData);
    AbilityUI::Instance->SetMenu(true);
    Show(player);
}

void Fingers(Player& player, const std::string& input) {
    SupportObjManager::SetZero();
    ReadAndReadBack(input, SupportObjManager::LoadData, SupportObjManager::GetSaveData);
    Show(player);
}

void Building(Player& player, const std::string& input) {
    Builder::SetZero();
    // The price is cleared apart from the levels, so that one from an earlier input can't remain
    // if the record brings none.
    Builder::build_price = {};
    ReadAndReadBack(input, Builder::LoadData, Builder::GetSaveData);
    // Recalculates and then raises whatever levels were just loaded, so that extreme ones also go
    // through the arithmetic and not just through the reader.
    Builder::SetLevelAll();
    Builder::SetLevelUp(1);
    Builder::Instance->SetMenu(true);
    Show(player);
}

void PlayInfo(Player& player, const std::string& input) {
    // Called outside TryParse, so this reader has to cope with any text: an exception from it
    // would end the run.
    SavePreview().LoadSaveTime(input);
    PlayInfoManager::SetZero();
    ReadAndReadBack(input, std::bind_front(&PlayInfoManager::LoadData, PlayInfoManager::Instance),
                    PlayInfoManager::GetSaveData);
    ShowAnyPage(player, input);
}

void Bingo(Player& player, const std::string& input) {
    // Here too nothing catches a refusal. There is no reading back; the hundred touches play on
    // with the loaded state instead.
    BingoManager::Instance->LoadData(input);
    for (int hit = 0; hit < 100; ++hit) BingoManager::Instance->OnTouch();
    Show(player);
}

void Characters(Player& player, const std::string& input) {
    charactercontrol& characters = *charactercontrol::Instance;
    charactercontrol::SetZero();
    // Bound to a pointer, so the reader works on the game's own object and not on a copy.
    ReadAndReadBack(input, std::bind_front(&charactercontrol::LoadData, &characters), charactercontrol::GetSaveData);
    characters.RecoverTimeCheck();
    characters.SetAllCloneCount();
    characters.HitCloud();
    // The hit above adds to the gauge. Without this, many inputs together would fill it and start
    // a fever that none of them explains.
    ingameUI::Instance->fevergauge = 0;
    // Scrolls the list by one of five distances, so that rows further down are drawn with the
    // loaded levels too.
    ingameUI::Instance->menu2_sub.JumpTo(PickBy(input, {0.f, -700.f, -1400.f, -2100.f, -2800.f}));
    ShowPage(player, PickBy(input, {Page::None, Page::Menu2_Sub}));
}

void RankWar(Player& /*player*/, const std::string& input) {
    ReadAndReadBack(input, Throwing(RankWarInfoManager::LoadData), RankWarInfoManager::GetSaveData);
}

void RankWarGame(Player& /*player*/, const std::string& input) {
    // The building's reader compares the first field of the record with this period, so an input
    // must begin with "1#" to have its levels loaded. A short value is quickly found by the
    // fuzzer.
    RankWarInfoManager::WarCount = "1";
    WithRecord("/RankWar2Data", input, [] {
        // Both readers take their part from the same file, which is removed once they are done.
        moneymanager::LoadDataForRankWar();
        Builder::LoadDataForWar();
    });
}

void Fever(Player& player, const std::string& input) {
    WithRecord("/FeverData", input, [] { ingameUI::Instance->Load(); });
    Show(player);
}

void Invitations(Player& player, const std::string& input) {
    NuvraUI& social = *NuvraUI::Instance;
    // Does the work of the SetZero calls elsewhere: friends from an earlier input must not be
    // written out with this one's.
    social.Invited_Friends_List.clear();
    ReadAndReadBack(input, std::bind_front(&NuvraUI::LoadData, &social), [&] { return social.GetSaveData(); });
    social.mState = NuvraUI::State::Friend;
    Show(player);
}

/// The bytes of a save file, before they are decrypted.
void Encrypted(Player& /*player*/, const std::string& input) {
    Files::Write(Builder::SaveDataPath, input);
    WithFile(Builder::SaveDataPath, Builder::LoadDataFromLocal);
}

/// The whole way of the messenger's copy: the chooser's preview, the game scene, a tap and a page.
void MessengerCopy(Player& player, const std::string& input) {
    // Both copies get the input because the readers differ: some take the messenger's own, others
    // the one that GameManager holds.
    Messenger::user_info.privateData = GameManager::ServerSaveData = input;
    SavePreview::OfMessengerData();
    for (int section = 0; section < CombinedSave::LastLoadTime; ++section) {
        // The record given here is empty and unused, as TryParse serves just to catch a refusal.
        // Each section has its own call, so a broken one doesn't keep the later ones from being
        // split.
        TryParse("a section", "", [=](std::string_view) { NuvraManager::SplitNuvraSaveData(section); });
    }
    // Has to be set before the scene is loaded, since it tells the scene where to take its data
    // from.
    LogoScene::DataLoadState = LogoScene::LOADSTATE_ForNUVRA;
    RankWarInfoManager::Instance().LoadDataOnStart();
    Stage::LoadScene(kGameScene);
    // Lets the new scene run once before it is tapped.
    player.Frame();
    charactercontrol::Instance->HitCloud();
    ShowAnyPage(player, input);
}

/// The files that are not encrypted: the preferences, and what the stand-ins keep.
void JsonFiles(Player& player, const std::string& input) {
    // Writes the input as it is, past SaveFile, and removes the file again after reading, so no
    // reader leaves anything for the next input.
    const auto read_as = [&](const char* name, const std::function<void()>& read) {
        Files::Write(Files::DataFolder() + name, input);
        WithFile(Files::DataFolder() + name, read);
    };
    read_as("/preferences.json", Preferences::Load);
    read_as("/notifications.json", [&] { player.StandIns().live_ops.Load(); });
    read_as("/account.json", [] { MessengerAccount::Read(Files::DataFolder() + "/account.json"); });
    NetworkConstant::GetUserNickname();
    // The file is gone by now, but the loaded preferences are still in memory. The skin's key can
    // thus be any text, and SkinChange must accept unknown ones.
    charactercontrol::Instance->SkinChange(Preferences::GetString(charactercontrol::SkinSaveKey));
    ShowPage(player, PickBy(input, {Page::Menu4, Page::Skin}));
}

}  // namespace

// The names are what --target= is compared with on the command line, so a changed name also
// changes how the target is started.
std::vector<FuzzTarget> RecordTargets() {
    return {
        {"economy", Economy},
        {"achievements", Achievements},
        {"fingers", Fingers},
        {"building", Building},
        {"play_info", PlayInfo},
        {"bingo", Bingo},
        {"characters", Characters},
        {"rank_war", RankWar},
        {"rank_war_game", RankWarGame},
        {"fever", Fever},
        {"invitations", Invitations},
        {"encrypted", Encrypted},
        {"combined_save", MessengerCopy},
        {"json_files", JsonFiles},
    };
}
