// The character record: "<wand>,<level>,<clones>|" for each slot, and then, each after a "/", the auto-touch item,
// an unused date, the cat's start, the main clones and the treasure's start. Older records end after any part.

#include <fmt/core.h>

#include "economy/save_file.h"
#include "engine/text.h"
#include "playfield/charactercontrol.h"
#include "playfield/sub_character.h"
#include "services/messenger.h"
#include "shell/analytics_manager.h"
#include "shell/chosen_save.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/network_constant.h"

namespace {

constexpr std::string_view kToTheSecond = "yyyyMMddHHmmss";
// Only JamReceive_Time is written this way, so it loses minutes and seconds: 14:27:09 is stored as
// hour 14.
constexpr std::string_view kToTheHour = "yyyyMMddHH";

std::string OpenFile() {
    return SaveFile::Open("/SubCharacterData", Messenger::user_info.user_id);
}

std::string SlotList(const charactercontrol::PerSlot& wands, const charactercontrol::PerSlot& clones) {
    RecordWriter slots;
    for (std::size_t slot = 0; slot < wands.size(); ++slot) {
        // The wands and clones come from the arguments but the level from the static state, so the
        // war record resets the first two and keeps the level. An unowned slot at level 0 reads
        // "-1,0,1".
        slots << fmt::format("{},{},{}", wands[slot], charactercontrol::SubCharLevels[slot], clones[slot]);
    }
    return slots.Text();
}

}  // namespace

void charactercontrol::SubCharactersInit() {
    // Older records end early, and the parts they lack keep the defaults set here.
    SetZero();
    LoadChosenSave(*this);
    // Opens the way for SaveData. Set any earlier, a save on a focus change could overwrite the
    // file with the reset state.
    record_loaded_ = true;
    // A record that failed half-way may have shown some whom the fallback has taken away again.
    for (int slot = 0; slot < kSlotCount; ++slot) SubCharacters[slot]->SetShown(IsSubOwned(slot));

    if (IsAutoTouchOn()) {
        AutoObject.active = true;
        AnalyticsManager::onBuyAutoTouch();
    }
}

void charactercontrol::SetZero() {
    SubRodLevels = kNoWands;
    SubCharLevels = {};
    SubCloneLevels = kNoClones;
    MainCloneLevel = 1;
    AutoUseLevel = 0;
    AutoRecoverLevel = 0;
    JamReceive_Time = ItemReceive_Time = TreasureOpen_Time = DateTime::Min();
    // Without a scene only the static levels and times need a reset; the gauge and the recharge
    // clocks belong to the instance.
    if (!Instance) return;

    for (const auto& sub : Instance->SubCharacters) {
        sub->SetRod(0);
        sub->SetCloneCount(1);
    }
    Instance->AutoGauge = 0;
    Instance->AutoGauge_Recover_Timer = Instance->AutoGauge_Recover_MaxTime = DateTime::Max();
}

std::string charactercontrol::GetSaveData() {
    // This is static and can run with no scene, in which case an empty gauge and the idle markers
    // are written. A gauge of 12.5 is written as "12.50".
    const float gauge = Instance ? Instance->AutoGauge : 0;
    const DateTime recharge_clock = Instance ? Instance->AutoGauge_Recover_Timer : DateTime::Max();
    const DateTime recharge_end = Instance ? Instance->AutoGauge_Recover_MaxTime : DateTime::Max();
    return fmt::format("{}/{}|{}|{}|{}|{}/{}/{}/{}/{}", SlotList(SubRodLevels, SubCloneLevels), AutoUseLevel,
                       AutoRecoverLevel, FormatNumber(gauge, "0.00"), recharge_clock.Format(kToTheSecond),
                       recharge_end.Format(kToTheSecond), JamReceive_Time.Format(kToTheHour),
                       ItemReceive_Time.Format(kToTheSecond), MainCloneLevel, TreasureOpen_Time.Format(kToTheSecond));
}

std::string charactercontrol::GetSaveDataForWar() {
    return SlotList(kNoWands, kNoClones) + "/1";
}

void charactercontrol::LoadData(std::string_view record) {
    // The tail is read before the slots, so a malformed one throws before any sub-character has
    // been shown.
    if (const auto after_slots = After(record, '/')) {
        RecordReader parts(*after_slots, '/');
        LoadAutoTouch(parts.Next().Text());
        if (!parts.AtEnd()) JamReceive_Time = parts.Next().Date(kToTheHour);
        if (!parts.AtEnd()) ItemReceive_Time = parts.Next().Date(kToTheSecond);
        if (const auto clones = parts.Optional()) MainCloneLevel = clones->Int();
        if (!parts.AtEnd()) TreasureOpen_Time = parts.Next().Date(kToTheSecond);
    }

    RecordReader slots(Before(record, '/'));
    for (int slot = 0; slot < kSlotCount && !slots.AtEnd(); ++slot) {
        const RecordField piece = slots.Next();
        // A piece without a comma leaves its slot unchanged but still uses up the position, so
        // later pieces keep their slots. Pieces beyond the last slot are ignored.
        if (piece.Contains(',')) LoadSlot(slot, piece.Text());
    }
}

void charactercontrol::LoadAutoTouch(std::string_view part) {
    RecordReader fields(part);
    AutoUseLevel = fields.Next().Int();
    AutoRecoverLevel = fields.Next().Int();
    AutoGauge = fields.Next().Float();
    AutoGauge_Recover_Timer = fields.Next().Date(kToTheSecond);
    // The record has no room for the fraction of a second by which the idle marker differs from its text.
    const DateTime end = fields.Next().Date(kToTheSecond);
    AutoGauge_Recover_MaxTime = end.ToParts().year == 9999 ? DateTime::Max() : end;
}

void charactercontrol::LoadSlot(int slot, std::string_view piece) {
    RecordReader fields(piece, ',');
    // "4,12,3" means wand level 4, which is step 1 of row 1, character level 12 and 3 clones. The
    // lower bound of -1 marks a slot that is not owned.
    SubRodLevels[slot] = fields.Next().Int(kNotOwned, SubCharacter::kMaxWandLevel);
    if (IsSubOwned(slot)) {
        SubCharacters[slot]->SetShown(true);
        // SetSubRod reads the level back from SubRodLevels, so it must come after the assignment
        // above.
        SetSubRod(slot);
    }
    SubCharLevels[slot] = fields.Next().Int();
    // Older pieces hold two fields; the clone count then stays as it was, which is 1 after
    // SetZero.
    if (const auto clones = fields.Optional()) {
        SubCloneLevels[slot] = clones->Int();
        SubCharacters[slot]->SetCloneCount(SubCloneLevels[slot]);
    }
}

void charactercontrol::LoadDataFromLocal() {
    SaveDataPath = OpenFile();
    // SaveData appends "@" and a user ID, which are not part of the record and would spoil its
    // last field.
    const auto result = SaveFile::Load(SaveDataPath, [this](std::string_view text) { LoadData(Before(text, '@')); });
    if (result == SaveFile::Result::Loaded) return;

    const bool signed_in = !Messenger::user_info.user_id.empty();
    // Any result but Loaded ends up here. The private data is used only when a user is signed in.
    LoadDataFromNuvra(signed_in ? Messenger::user_info.privateData : std::nullopt);
}

void charactercontrol::LoadDataFromServer() {
    LoadSection(CombinedSave::Cut(GameManager::ServerSaveData, CombinedSave::Characters));
}

void charactercontrol::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    LoadSection(CombinedSave::CutOpenEnded(CombinedSave::AsAscii(private_data.value_or("")), CombinedSave::Characters));
}

void charactercontrol::LoadSection(const std::optional<std::string>& record) {
    // The path is set even when there is no record, because SaveData will write there later.
    SaveDataPath = OpenFile();
    const auto parse = [this](std::string_view text) { LoadData(text); };
    // LoadData keeps the fields it read before throwing, so a failed parse is wiped back to the
    // defaults instead of leaving a mixture.
    if (!record || !TryParse("the combined save's character record", *record, parse)) SetZero();
}

void charactercontrol::SaveData() {
    // Instance is set as soon as the object is built, well before the record is read, so both
    // tests are needed.
    if (!Instance || !Instance->record_loaded_) return;
    SaveFile::Write(SaveDataPath, GetSaveData() + '@' + NetworkConstant::GetUserID());
}

void charactercontrol::DeleteData(std::string_view /*user_id*/) {
    // The file deleted is the one the last load opened; the argument plays no part in the choice.
    SaveFile::Delete(SaveDataPath);
}
