/*
 * Keeps the ranking war's counters as static state and moves the saved ones in and out of a text
 * record. Each of the three loaders first calls OpenFile, which sets the path that SaveData and
 * DeleteData use later, and then passes its text to ReadRecord. A record that does not parse
 * starts a new war period. The bonus stacks and minigame counters are not in the record and live
 * only as long as the process.
 */
#include "social/rank_war_info_manager.h"

#include <array>

#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/crypto.h"
#include "engine/log.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "playfield/charactercontrol.h"
#include "services/messenger.h"
#include "shell/chosen_save.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/network_constant.h"
#include "shell/nuvra_manager.h"

namespace {

using War = RankWarInfoManager;

// Start value of the amounts that grow by multiplication; from zero they could never grow.
constexpr Money kOne("1");

/// By character; the cat has no wand.
constexpr auto kWandStacks = std::to_array<int*>({
    &War::BonusStack_Rod_Main,
    &War::BonusStack_Rod_Sub1,
    &War::BonusStack_Rod_Sub2,
    &War::BonusStack_Rod_Sub3,
    &War::BonusStack_Rod_Sub4,
    &War::BonusStack_Rod_Sub5,
    &War::BonusStack_Rod_Sub6,
    nullptr,
    &War::BonusStack_Rod_Sub7,
});

void OpenFile() {
    War::SaveDataPath = SaveFile::Open("/RankWarInfoData", Messenger::user_info.user_id);
}

/// Older records hold other things in four of the fields; the comma of an amount tells them apart.
void ReadRecord(std::string_view record) {
    // The order must match GetSaveData, since the fields carry no names. Next runs even where the
    // comma test then rejects the field, so a skipped field still moves the reader on and the
    // counter keeps its value.
    RecordReader fields(record);
    if (const RecordField field = fields.Next(); field.Contains(',')) War::Today_GetMoney = field.Amount();
    if (const RecordField field = fields.Next(); field.Contains(',')) War::Today_RootMPS = field.Amount();
    War::Today_UseRP = fields.Next().Int();
    if (const RecordField field = fields.Next(); !field.Contains(',')) War::Today_BuildCount = field.Int();
    if (const RecordField field = fields.Next(); field.Contains(',')) War::Today_RootMPG = field.Amount();
    War::Today_UseJam = fields.Next().Int();
    War::Today_UseMinigame = fields.NextClosed().Int();
    War::WarCount = Before(fields.Rest(), '|');
}

void StartNewPeriod() {
    // The id depends only on the clock hour, so two starts within the same hour give the same one.
    War::WarCount = War::getMD5(Clock::Now().Format("yyyyMMddHH"));
}

int DigitsGained(Money before, Money now) {
    // A rate that has fallen or stayed equal scores 0, so the result is not negative. Growing from
    // 4 digits to 7 gives 3.
    return before >= now ? 0 : now.length() - before.length();
}

}  // namespace

RankWarInfoManager& RankWarInfoManager::Instance() {
    return instance_ ? *instance_ : Stage::AddPersistent<RankWarInfoManager>();
}

void RankWarInfoManager::Load() {
    Log::Line("awake on rank war info");
}

void RankWarInfoManager::LoadDataOnStart() {
    LoadChosenSave(*this);
}

void RankWarInfoManager::LoadDataFromLocal() {
    OpenFile();
    // Only a malformed file starts a new period; after other results WarCount stays as it is.
    if (SaveFile::Load(SaveDataPath, ReadRecord) == SaveFile::Result::Malformed) StartNewPeriod();
}

void RankWarInfoManager::LoadDataFromServer() {
    OpenFile();
    if (!GameManager::ServerSaveData.empty()) LoadData(NuvraManager::SplitNuvraSaveData(CombinedSave::RankWar));
}

void RankWarInfoManager::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    OpenFile();
    // The pieces are views into this string, so it has to stay alive until LoadData returns.
    const std::string text = CombinedSave::AsAscii(private_data.value_or(""));
    const std::vector<std::string_view> pieces = Split(text, ';');
    // A text without a semicolon is ignored. If the second piece has a star, the record is what
    // stands before it: "a;b*c" gives "b". Otherwise it is the last piece: "a;b;c" gives "c".
    if (pieces.size() > 1) LoadData(After(pieces[1], '*') ? Before(pieces[1], '*') : pieces.back());
}

bool RankWarInfoManager::LoadData(std::string_view record) {
    const bool parsed = TryParse("the ranking-war record", record, ReadRecord);
    if (!parsed) StartNewPeriod();
    return parsed;
}

std::string RankWarInfoManager::GetSaveData() {
    RecordWriter fields;
    fields << Today_GetMoney << Today_RootMPS << Today_UseRP << Today_BuildCount << Today_RootMPG << Today_UseJam
           << Today_UseMinigame << WarCount;
    return fields.Text();
}

void RankWarInfoManager::SaveData() {
    SaveFile::Write(SaveDataPath, GetSaveData());
}

void RankWarInfoManager::DeleteData(std::string_view /*user_id*/) {
    SaveFile::Delete(SaveDataPath);
}

std::string RankWarInfoManager::getMD5(std::string_view text) {
    return Md5Hex(text);
}

void RankWarInfoManager::SetZero() {
    // SetZeroSingle clears this counter too, so it is carried around the three resets.
    const int kept_build_count = Today_BuildCount2;
    SetZeroSingle();
    SetZeroTeam();
    SetZeroStack();
    Today_BuildCount2 = kept_build_count;
}

void RankWarInfoManager::SetZeroSingle() {
    Today_Minigame1 = Today_Minigame2 = Today_Minigame4 = kOne;
    Today_Minigame3 = Today_Minigame6 = Today_BuildCount2 = 0;
}

void RankWarInfoManager::SetZeroTeam() {
    Today_GetMoney = Today_RootMPS = Today_RootMPG = {};
    Today_BuildCount = Today_UseJam = Today_UseRP = Today_UseMinigame = 0;
}

void RankWarInfoManager::SetZeroStack() {
    BonusStack_Money = BonusStack_MPS = kOne;
    for (int* stack : kWandStacks) {
        if (stack) *stack = 0;
    }
}

void RankWarInfoManager::AddBonunsStackMoney(float factor) {
    if (NetworkConstant::isRankWarScene()) BonusStack_Money.MulMoney(factor);
}

void RankWarInfoManager::AddBonunsStackMPS(float factor) {
    if (NetworkConstant::isRankWarScene()) BonusStack_MPS.MulMoney(factor);
}

void RankWarInfoManager::AddBonusStackRod(int character, int levels) {
    // Nine slots are valid, 0 to 8. Slot 7 passes this test but holds a null pointer, which the
    // next line skips.
    if (!NetworkConstant::isRankWarScene() || character < 0 || character >= std::ssize(kWandStacks)) return;
    if (int* stack = kWandStacks[character]) CountUp(*stack, levels);
}

int RankWarInfoManager::GetTodayMPSScore() {
    // Compares the rate noted in the record with the current one; nothing is updated by asking.
    return DigitsGained(Today_RootMPS, moneymanager::GetRootMPS());
}

int RankWarInfoManager::GetTodayMPGScore() {
    return DigitsGained(Today_RootMPG, charactercontrol::GetTotalMPG());
}
