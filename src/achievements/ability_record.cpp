// The achievements' record, and the places from which it is loaded.

#include <algorithm>

#include "achievements/ability_manager.h"
#include "economy/save_file.h"
#include "engine/files.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "services/messenger.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"

namespace {

using Ability = AbilityManager::Ability;

constexpr std::string_view kFilePrefix = "/AbilityData";
constexpr std::string_view kLegacyKeyPrefix = "AbilityData";
constexpr std::string_view kCompleteToken = "!";

/// Rounded up to 100, an entry would come back complete without having been earned.
constexpr float kMostProgressWritten = 99;

void BeginLoad() {
    AbilityManager::SetZero();
    AbilityManager::SaveDataPath = SaveFile::Open(kFilePrefix, Messenger::user_info.user_id);
}

void LoadToken(std::size_t index, RecordField token) {
    if (index >= AbilityManager::Abilitys.size()) token.Reject("the end of the record");
    const float rate = token.Text() == kCompleteToken ? Ability::kComplete : token.Float();
    AbilityManager::Abilitys[index]->LoadData(std::clamp(rate, 0.f, Ability::kComplete));
}

void LoadSection(std::string_view combined_save) {
    if (const auto record = CombinedSave::CutOpenEnded(combined_save, CombinedSave::Achievements)) {
        AbilityManager::LoadData(*record);
    }
}

}  // namespace

std::string AbilityManager::GetSaveData() {
    RecordWriter tokens;
    for (const auto& ability : Abilitys) {
        if (ability->isComplete()) {
            tokens << kCompleteToken;
        } else {
            tokens << static_cast<int>(std::lround(std::min(ability->complete_rate, kMostProgressWritten)));
        }
    }
    return tokens.Text();
}

bool AbilityManager::LoadData(std::string_view record) {
    std::vector<std::string_view> tokens = Split(record, '|');
    tokens.pop_back();  // No separator closes it.
    // One surplus token is enough to report.
    tokens.resize(std::min(tokens.size(), Abilitys.size() + 1));

    bool is_sound = true;
    for (std::size_t index = 0; index < tokens.size(); ++index) {
        const auto parse = [index](std::string_view token) { LoadToken(index, RecordField(token)); };
        if (!TryParse("the achievement record", tokens[index], parse)) is_sound = false;
    }
    return is_sound;
}

void AbilityManager::SaveData() {
    SaveFile::Write(SaveDataPath, GetSaveData());
}

void AbilityManager::LoadDataFromLocal() {
    BeginLoad();
    const auto load_file = [] {
        SaveFile::Load(SaveDataPath, [](std::string_view record) {
            if (!LoadData(record)) Files::KeepDamagedCopy(SaveDataPath);
        });
    };
    const std::string legacy_record = Preferences::GetString(GetSaveKey());
    if (legacy_record.empty()) {
        load_file();
    } else if (legacy_record.find('|') != std::string::npos && LoadData(legacy_record)) {
        // The only copy is about to go.
        SaveData();
    } else {
        // Also a text that closes no entry, which the parser would take for an empty record.
        Preferences::KeepDamaged(GetSaveKey());
        // A file beside it is the better copy. Without one, what could be read stays and becomes the file.
        if (Files::Exists(SaveDataPath)) {
            SetZero();
            load_file();
        } else {
            SaveData();
        }
    }
    Preferences::Delete(GetSaveKey());
}

void AbilityManager::LoadDataFromServer() {
    BeginLoad();
    LoadSection(GameManager::ServerSaveData);
}

void AbilityManager::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    BeginLoad();
    if (private_data) LoadSection(CombinedSave::AsAscii(*private_data));
}

std::string AbilityManager::GetSaveKey() {
    return std::string(kLegacyKeyPrefix) + Messenger::local_user.userId;
}

void AbilityManager::DeleteData(const std::string& userID) {
    SaveFile::Delete(SaveDataPath);
    Preferences::Delete(std::string(kLegacyKeyPrefix) + userID);
}
