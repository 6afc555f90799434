#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "economy/counter.h"
#include "engine/component.h"
#include "engine/date_time.h"

/// The play statistics, and the balances and daily allowances that belong to no other manager.
/// The features raise their own counters with CountUp; the component counts the time and keeps the record.
class PlayInfoManager : public Component {
public:
    static constexpr std::uint32_t Minigame_MaxCount = 50;
    static constexpr std::uint32_t Minigame_MaxBestReward = 5;
    static constexpr const char* RulletPoint_MaxCount = "99";
    static constexpr std::string_view kSaveFilePrefix = "/PlayInfoData";

    void Load() override;
    void Start() override;
    void Update() override;
    void OnPause(bool /*paused*/) override { SaveData(); }
    void OnFocus(bool /*focused*/) override { SaveData(); }

    // Wing gems and minigame passes. Callers check the balance before they spend; the ranking war counts the spending.
    static void AddWingGems(std::string_view digits);
    static void SpendWingGems(int count);
    static void AddPasses(std::string_view digits);
    static void SpendPass();

    // Today's plays of minigame 1 to 6. Any other number has none.
    static std::uint32_t GetMinigameCount(int minigame);
    static void SubMinigameCount(int minigame);

    /// Gives back all of the day's spins, plays and best-record bonuses.
    static void RefillAllowances();
    /// Back to the start values, but for the two dates.
    static void SetZero();

    // The record (see docs/formats.md).
    static std::string GetSaveData();
    /// Throws RecordError at a bad field; the fields before it are taken.
    void LoadData(std::string_view record);
    void LoadDataFromLocal();
    void LoadDataFromServer();
    void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    static void SaveData();
    static void DeleteData(std::string_view user_id);

    static inline PlayInfoManager* Instance = nullptr;
    static inline std::string SaveDataPath;

    static inline std::uint32_t ClickCount = 0;
    static inline std::uint32_t GoldCount = 0;
    static inline std::uint32_t FeverCount = 0;
    /// Seconds played, and those of them without a touch.
    static inline std::uint32_t PlayTime = 0;
    static inline std::uint32_t WaitTime = 0;
    /// Support objects received, and the taps that they made.
    static inline std::uint32_t FingerCount = 0;
    static inline std::uint32_t FingerTouchCount = 0;
    /// Normal and VIP spins, and those of them that won a top prize.
    static inline std::uint32_t RulletCount = 0;
    static inline std::uint32_t RulletBestCount = 0;
    /// Attendance spins.
    static inline std::uint32_t PlayDay = 0;
    static inline std::uint32_t BuyCount = 0;
    /// Friends overtaken.
    static inline std::uint32_t OutrunCount = 0;
    /// When the loaded record was written.
    static inline DateTime LastSaveTime;

    // Digit strings: gems ever spent, wing gems and minigame passes.
    static inline std::string UseJamCount = "0";
    static inline std::string RulletPoint = "0";
    static inline std::string Minigame_Pass = "0";

    // The daily allowances. They refill when the game scene loads on another day than RulletPointRefreshTime.
    static inline DateTime RulletPointRefreshTime;
    static inline std::string RulletPoint_TodayLeftCount = RulletPoint_MaxCount;
    static inline std::uint32_t Minigame1_TodayLeftCount = Minigame_MaxCount;
    static inline std::uint32_t Minigame2_TodayLeftCount = Minigame_MaxCount;
    static inline std::uint32_t Minigame3_TodayLeftCount = Minigame_MaxCount;
    static inline std::uint32_t Minigame4_TodayLeftCount = Minigame_MaxCount;
    static inline std::uint32_t Minigame5_TodayLeftCount = Minigame_MaxCount;
    static inline std::uint32_t Minigame6_TodayLeftCount = Minigame_MaxCount;
    static inline std::uint32_t Minigame1_BestRewardCount = Minigame_MaxBestReward;
    static inline std::uint32_t Minigame2_BestRewardCount = Minigame_MaxBestReward;
    static inline std::uint32_t Minigame3_BestRewardCount = Minigame_MaxBestReward;
    static inline std::uint32_t Minigame4_BestRewardCount = Minigame_MaxBestReward;
    static inline std::uint32_t Minigame6_BestRewardCount = Minigame_MaxBestReward;

    /// The bingo card as it was loaded; the record holds it on the bingo game's behalf.
    std::string BingoSaveData;

private:
    /// LoadData for a section of the combined save string; a failure is logged.
    void LoadSection(std::string_view record);

    InstanceSlot<PlayInfoManager> slot_{Instance, this};
    /// How much longer the last touch counts as recent.
    float input_timer = 0;
    /// The real time of the last counted second.
    double timer = 0;
};
