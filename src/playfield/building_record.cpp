// The building record: the level count, "/" and the next level's price. An older one is the level count alone.

#include <fmt/core.h>

#include <limits>

#include "economy/save_file.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "services/messenger.h"
#include "shell/chosen_save.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/network_constant.h"
#include "social/rank_war_info_manager.h"

namespace {

// The file name depends on the signed-in user, so the load paths call this each time to point
// SaveDataPath at that user's file.
std::string OpenFile() {
    return SaveFile::Open("/BuildData", Messenger::user_info.user_id);
}

std::string LegacyKey(std::string_view user_id) {
    return fmt::format("BuildLevel{}", user_id);
}

// An absent section is no error: LoadData is not called, and the level count and price stay as
// they were.
void LoadSection(const std::optional<std::string>& record) {
    if (record) TryParse("the combined save's building record", *record, Builder::LoadData);
}

}  // namespace

void Builder::Load() {
    UI = ingameUI::Instance;
    // An older record has no price, and LoadData then leaves the price fields untouched. They are
    // static, so without this they would keep the values of an earlier load.
    build_price = build_price_100 = {};
    if (NetworkConstant::isRankWarScene()) return LoadDataForWar();

    LoadChosenSave(*this);
}

std::string Builder::GetSaveData() {
    return fmt::format("{}/{}", Floor, ToField(build_price));
}

void Builder::LoadData(std::string_view record) {
    // "12/3400" gives Floor 12 and reads "3400" as the price. A bare "12" sets Floor alone. A
    // negative count is out of range.
    Floor = RecordField(Before(record, '/')).Int(0, std::numeric_limits<int>::max());
    if (const auto price = After(record, '/')) {
        build_price = RecordField(*price).Amount();
        SetLevelPrice100();
    }
}

void Builder::LoadDataFromLocal() {
    SaveDataPath = OpenFile();
    // A negative level in the old key counts as none, so the file is read instead.
    Floor = std::max(Preferences::GetInt(GetSaveKey()), 0);
    if (Floor == 0) {
        SaveFile::Load(SaveDataPath, LoadData);
    } else {
        // The key is about to go, so the file must hold the levels first.
        SaveData();
    }
    Preferences::Delete(GetSaveKey());
}

void Builder::LoadDataFromServer() {
    SaveDataPath = OpenFile();
    LoadSection(CombinedSave::Cut(GameManager::ServerSaveData, CombinedSave::Building));
}

void Builder::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    SaveDataPath = OpenFile();
    LoadSection(CombinedSave::CutOpenEnded(CombinedSave::AsAscii(private_data.value_or("")), CombinedSave::Building));
}

void Builder::LoadDataForWar() {
    SaveDataPath = OpenFile();
    const auto result = SaveFile::Load(NetworkConstant::GetRankWarSavePath(), [](std::string_view text) {
        const auto parts = Split(text, '#');
        // The war count is compared first, since a building from another war must not carry over;
        // the new war starts at 0.
        if (parts[NetworkConstant::RankWarDataIdx_WarCount] != RankWarInfoManager::WarCount) {
            Floor = 0;
        } else if (std::ssize(parts) > NetworkConstant::RankWarDataIdx_Builder) {
            LoadData(parts[NetworkConstant::RankWarDataIdx_Builder]);
        } else {
            throw RecordError("the building is missing");
        }
    });
    // With no file the lambda never runs, and the static Floor would still hold its earlier value.
    if (result == SaveFile::Result::Missing) Floor = 0;
}

void Builder::SaveData() {
    // SaveDataPath names the ordinary file even during a war, so this test keeps the war's levels
    // from overwriting the ordinary ones.
    if (!NetworkConstant::isRankWarScene()) SaveFile::Write(SaveDataPath, GetSaveData());
}

void Builder::DeleteData(std::string_view user_id) {
    SaveFile::Delete(SaveDataPath);
    // A key left behind with a level above 0 would win over the file at the next local load.
    Preferences::Delete(LegacyKey(user_id));
}

std::string Builder::GetSaveKey() {
    return LegacyKey(Messenger::local_user.userId);
}
