// Where the economy record comes from and where it goes.

#include "economy/moneymanager.h"
#include "economy/price_tables.h"
#include "economy/save_file.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "services/messenger.h"
#include "shell/chosen_save.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/network_constant.h"
#include "shell/nuvra_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

// LoadDataFromFile, LoadDataFromServer and LoadDataFromNuvra call this before anything else, even
// before an early return, because SaveDate and DeleteData use the path it leaves in SaveDataPath.
void OpenFile() {
    moneymanager::SaveDataPath = SaveFile::Open(moneymanager::kSaveFilePrefix, Messenger::user_info.user_id);
}

std::string LegacyKey(std::string_view user_id) {
    return "SaveData" + std::string(user_id);
}

std::string WithOwnerId(const std::string& record) {
    return record + '@' + NetworkConstant::GetUserID();
}

std::string_view WithoutOwnerId(std::string_view text) {
    return Before(text, '@');
}

// A malformed file counts as read, so the fields taken before the failure stay instead of being
// reset.
bool WasRead(SaveFile::Result result) {
    return result == SaveFile::Result::Loaded || result == SaveFile::Result::Malformed;
}

}  // namespace

void moneymanager::Load() {
    // The tables must be filled before any record is read, because the resets and SetMPS loop over
    // them and would do nothing on empty vectors. Gem items are built only once and keep their
    // state across loads.
    Menu1_Nodes = PotionTable();
    Menu2_Nodes = WandTable();
    if (Menu3_Nodes.empty()) Menu3_Nodes = GemItemTable();

    if (NetworkConstant::isRankWarScene()) return LoadDataForRankWar();
    LoadChosenSave(*this);
}

// The ordinary file holds record@owner. The ranking-war file holds four parts,
// count#record@owner#building#character@owner, and LoadDataForRankWar relies on the first two
// being in this order.
void moneymanager::SaveDate() {
    const std::string text = WithOwnerId(GetSaveData());
    if (NetworkConstant::isRankWarScene()) {
        SaveFile::Write(NetworkConstant::GetRankWarSavePath(), RankWarInfoManager::WarCount + '#' + text + '#' +
                                                                   Builder::GetSaveData() + '#' +
                                                                   WithOwnerId(charactercontrol::GetSaveDataForWar()));
    } else {
        SaveFile::Write(SaveDataPath, text);
    }
}

void moneymanager::LoadDataFromFile() {
    OpenFile();
    const auto load_file = [] {
        const auto parse = [](std::string_view text) { ReadRecord(WithoutOwnerId(text)); };
        if (!WasRead(SaveFile::Load(SaveDataPath, parse))) SetZero();
    };
    // An older record in the preferences wins over the file. The file is read only when there is
    // no such record or when it proves damaged.
    if (const std::string legacy = Preferences::GetString(GetSaveKey()); legacy.empty()) {
        load_file();
    } else if (LoadData(legacy)) {
        // The key is about to go, so the file must hold the record first.
        SaveDate();
    } else {
        Preferences::KeepDamaged(GetSaveKey());
        // A file beside it is the better copy. Without one, what could be read stays, as of a malformed file.
        if (Files::Exists(SaveDataPath)) {
            // Clears what the damaged record has already filled in. Otherwise those values would
            // show through if the file is malformed too and stops early.
            SetZero();
            load_file();
        }
    }
    Preferences::Delete(GetSaveKey());
}

void moneymanager::LoadDataFromServer() {
    OpenFile();
    // Without server data the current values stay, and only the path has changed.
    if (GameManager::ServerSaveData.empty()) return;
    LoadData(WithoutOwnerId(NuvraManager::SplitNuvraSaveData(CombinedSave::Economy)));
}

void moneymanager::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    OpenFile();
    if (const auto record =
            CombinedSave::Cut(CombinedSave::AsAscii(private_data.value_or("")), CombinedSave::Economy)) {
        LoadData(*record);
    } else {
        // Unlike an empty server save, private data without an economy part starts a new game. A
        // missing text is treated as an empty one.
        SetZero();
    }
}

void moneymanager::LoadDataForRankWar() {
    const auto parse = [](std::string_view text) {
        RecordReader parts(text, '#');
        // A file from another war starts afresh but leaves the gems in memory alone. The file
        // still counts as read, so the check below does not reset a second time.
        if (parts.Next().Text() != RankWarInfoManager::WarCount) return SetZeroForRankWar();
        ReadRecord(WithoutOwnerId(parts.Next().Text()));
    };
    // The path stays local, so SaveDataPath keeps naming the ordinary file.
    const std::string path = SaveFile::Open(NetworkConstant::kRankWarFilePrefix, Messenger::user_info.user_id);
    if (!WasRead(SaveFile::Load(path, parse))) SetZeroForRankWar();
}

std::string moneymanager::GetSaveKey() {
    return LegacyKey(Messenger::local_user.userId);
}

// The file deleted is the one opened by the last ordinary load; user_id selects only the
// preference.
void moneymanager::DeleteData(std::string_view user_id) {
    SaveFile::Delete(SaveDataPath);
    Preferences::Delete(LegacyKey(user_id));
    SetZero();
}
