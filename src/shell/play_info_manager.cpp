/*
 * Counts play time, changes the balances and daily allowances, and turns them all into one record
 * text and back. Each LoadDataFrom method first sets the player's file path and then passes a
 * record on to LoadData; GetSaveData writes the same fields in the same order, and SaveData puts
 * them in that file. Load refills the allowances on a new day, and Start hands the loaded bingo
 * card over. The figures are static, so features change them without an instance, while the timers
 * and the loaded card belong to the component.
 */
#include "shell/play_info_manager.h"

#include <array>

#include "bonusgames/bingo/bingo_manager.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "services/messenger.h"
#include "shell/chosen_save.h"
#include "shell/combined_save.h"
#include "shell/game_manager.h"
#include "shell/nuvra_manager.h"
#include "social/rank_war_info_manager.h"

namespace {

using Info = PlayInfoManager;

constexpr std::string_view kDayForm = "yyMMdd";
constexpr float kRecentTouchSeconds = 1;

// Runs of counters, in the record's order.
constexpr std::array kLeadingCounters{
    &Info::ClickCount,  &Info::GoldCount,   &Info::FeverCount,      &Info::PlayTime, &Info::WaitTime,
    &Info::FingerCount, &Info::RulletCount, &Info::RulletBestCount, &Info::PlayDay,  &Info::BuyCount,
};
// These nine stand together in the record, before the bingo card. Minigame 5 has no best-record
// bonus, and the two fields of minigame 6 come after the card.
constexpr std::array kAllowancesOfGames1To5{
    &Info::Minigame1_TodayLeftCount,  &Info::Minigame2_TodayLeftCount,  &Info::Minigame3_TodayLeftCount,
    &Info::Minigame4_TodayLeftCount,  &Info::Minigame5_TodayLeftCount,  &Info::Minigame1_BestRewardCount,
    &Info::Minigame2_BestRewardCount, &Info::Minigame3_BestRewardCount, &Info::Minigame4_BestRewardCount,
};

constexpr std::array kPlaysLeft{
    &Info::Minigame1_TodayLeftCount, &Info::Minigame2_TodayLeftCount, &Info::Minigame3_TodayLeftCount,
    &Info::Minigame4_TodayLeftCount, &Info::Minigame5_TodayLeftCount, &Info::Minigame6_TodayLeftCount,
};
// Only for walking through: minigame 5 is left out, so entry 4 belongs to minigame 6 and a
// minigame's number can't serve as an index.
constexpr std::array kBestRewardsLeft{
    &Info::Minigame1_BestRewardCount, &Info::Minigame2_BestRewardCount, &Info::Minigame3_BestRewardCount,
    &Info::Minigame4_BestRewardCount, &Info::Minigame6_BestRewardCount,
};

// Guards the index into kPlaysLeft, where minigame 1 is entry 0: 1 to 6 pass, while 0 or 7 would
// reach outside the array.
bool IsMinigame(int number) {
    return number >= 1 && number <= std::ssize(kPlaysLeft);
}

/// Until the scene has started, the bingo game has no card and the loaded one is still the player's.
std::string BingoField() {
    const std::string card = BingoManager::GetSaveData();
    return card.empty() && Info::Instance ? Info::Instance->BingoSaveData : card;
}

// The path depends on the user id, so each load sets it anew; SaveData and DeleteData use the path
// that was set last.
void OpenFile() {
    Info::SaveDataPath = SaveFile::Open(Info::kSaveFilePrefix, Messenger::user_info.user_id);
}

}  // namespace

void PlayInfoManager::Load() {
    // Has to come before the refill: LoadData sets the allowances and the refresh date, and would
    // overwrite a refill made earlier.
    LoadChosenSave(*this);

    // Compared as the record holds it, where the century is lost.
    if (const DateTime today = Clock::Now().Date(); today.Format(kDayForm) != RulletPointRefreshTime.Format(kDayForm)) {
        RefillAllowances();
        // RefillAllowances leaves the date alone. Without this line, a second load on the same day
        // could refill again.
        RulletPointRefreshTime = today;
    }
}

void PlayInfoManager::Start() {
    if (BingoSaveData.empty()) {
        BingoManager::Instance->Init();
    } else {
        BingoManager::Instance->LoadData(BingoSaveData);
    }
}

void PlayInfoManager::Update() {
    if (Input::Held()) input_timer = kRecentTouchSeconds;
    if (input_timer > 0) input_timer -= Time::RealDelta();

    // However long ago the last count was, one second is added: ten seconds without a frame raise
    // PlayTime by 1, not by 10.
    if (Time::RealNow() - timer <= 1) return;
    timer = Time::RealNow();
    CountUp(PlayTime);
    if (input_timer <= 0) CountUp(WaitTime);
}

void PlayInfoManager::AddWingGems(std::string_view digits) {
    RulletPoint = moneymanager::AddNumString(RulletPoint, digits);
}

void PlayInfoManager::SpendWingGems(int count) {
    RulletPoint = moneymanager::SubNumString(RulletPoint, std::to_string(count));
    CountUp(RankWarInfoManager::Today_UseRP, count);
}

void PlayInfoManager::AddPasses(std::string_view digits) {
    Minigame_Pass = moneymanager::AddNumString(Minigame_Pass, digits);
}

void PlayInfoManager::SpendPass() {
    Minigame_Pass = moneymanager::SubNumString(Minigame_Pass, "1");
    CountUp(RankWarInfoManager::Today_UseMinigame);
}

std::uint32_t PlayInfoManager::GetMinigameCount(int minigame) {
    return IsMinigame(minigame) ? *kPlaysLeft[minigame - 1] : 0;
}

void PlayInfoManager::SubMinigameCount(int minigame) {
    if (IsMinigame(minigame)) CountUp(*kPlaysLeft[minigame - 1], -1);
}

// Sets the counts instead of adding to them, so nothing is carried over: 12 plays left become 50,
// not 62.
void PlayInfoManager::RefillAllowances() {
    RulletPoint_TodayLeftCount = RulletPoint_MaxCount;
    for (std::uint32_t* plays : kPlaysLeft) *plays = Minigame_MaxCount;
    for (std::uint32_t* rewards : kBestRewardsLeft) *rewards = Minigame_MaxBestReward;
}

void PlayInfoManager::SetZero() {
    for (std::uint32_t* counter : kLeadingCounters) *counter = 0;
    OutrunCount = FingerTouchCount = 0;
    UseJamCount = RulletPoint = Minigame_Pass = "0";
    RefillAllowances();
}

// Fields are known by their place alone, so LoadData must read them in just this order. A full
// record has 30: ten counters, seven single fields, nine allowances and the last four.
std::string PlayInfoManager::GetSaveData() {
    RecordWriter fields;
    for (const std::uint32_t* counter : kLeadingCounters) fields << *counter;
    // The time of writing goes where LoadData finds LastSaveTime; the variable itself still tells
    // of the loaded record.
    fields << UseJamCount << OutrunCount << FingerTouchCount << Clock::Now();
    fields << RulletPoint << RulletPoint_TodayLeftCount << RulletPointRefreshTime.Format(kDayForm);
    for (const std::uint32_t* allowance : kAllowancesOfGames1To5) fields << *allowance;
    fields << BingoField() << Minigame6_TodayLeftCount << Minigame6_BestRewardCount << Minigame_Pass;
    return fields.Text();
}

// The first 13 fields are read unconditionally. From LastSaveTime on, a field that the record
// lacks keeps its present value, so a new field can only go at the end if shorter records are to
// stay readable.
void PlayInfoManager::LoadData(std::string_view record) {
    RecordReader fields(record);
    for (std::uint32_t* counter : kLeadingCounters) *counter = fields.Next().Unsigned();
    UseJamCount = fields.Next().Digits();
    OutrunCount = fields.Next().Unsigned();
    FingerTouchCount = fields.Next().Unsigned();

    if (auto field = fields.Optional()) LastSaveTime = field->Date();
    if (auto field = fields.Optional()) RulletPoint = field->Digits();
    if (auto field = fields.Optional()) RulletPoint_TodayLeftCount = field->Digits();
    if (auto field = fields.Optional()) RulletPointRefreshTime = field->Date(kDayForm);
    for (std::uint32_t* allowance : kAllowancesOfGames1To5) {
        if (auto field = fields.Optional()) *allowance = field->Unsigned();
    }
    if (auto field = fields.Optional()) BingoSaveData = field->Text();
    if (auto field = fields.Optional()) Minigame6_TodayLeftCount = field->Unsigned();
    if (auto field = fields.Optional()) Minigame6_BestRewardCount = field->Unsigned();
    if (auto field = fields.Optional()) Minigame_Pass = field->Digits();
}

void PlayInfoManager::LoadDataFromLocal() {
    OpenFile();
    SaveFile::Load(SaveDataPath, std::bind_front(&PlayInfoManager::LoadData, this));
}

// The path is set even when the server sent nothing, so that a later SaveData has a file to write
// to.
void PlayInfoManager::LoadDataFromServer() {
    OpenFile();
    if (!GameManager::ServerSaveData.empty()) LoadSection(NuvraManager::SplitNuvraSaveData(CombinedSave::PlayInfo));
}

void PlayInfoManager::LoadDataFromNuvra(const std::optional<std::string>& private_data) {
    OpenFile();
    const std::string text = CombinedSave::AsAscii(private_data.value_or(""));
    if (const auto record = CombinedSave::CutOpenEnded(text, CombinedSave::PlayInfo)) LoadSection(*record);
}

void PlayInfoManager::LoadSection(std::string_view record) {
    TryParse("the play statistics", record, std::bind_front(&PlayInfoManager::LoadData, this));
}

void PlayInfoManager::SaveData() {
    SaveFile::Write(SaveDataPath, GetSaveData());
}

void PlayInfoManager::DeleteData(std::string_view /*user_id*/) {
    SaveFile::Delete(SaveDataPath);
}
