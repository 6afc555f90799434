#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/counter.h"
#include "economy/money.h"
#include "engine/component.h"

/// The ranking war's counters and their record. The war is suspended, but the features still count (with CountUp).
/// Despite their names the "Today" counters grow until a rebirth or a logout.
class RankWarInfoManager : public Component {
public:
    /// The one manager, which is made on first use and survives scene changes.
    static RankWarInfoManager& Instance();

    void Load() override;
    void OnPause(bool /*paused*/) override { SaveData(); }
    void OnFocus(bool /*focused*/) override { SaveData(); }
    void OnQuit() override { SaveData(); }

    // The record (see docs/formats.md).
    /// Loads from the source that the player chose.
    void LoadDataOnStart();
    static void LoadDataFromLocal();
    static void LoadDataFromServer();
    static void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    /// A failure is logged, gives false and starts a new war period; the fields before it are taken.
    static bool LoadData(std::string_view record);
    static std::string GetSaveData();
    static void SaveData();
    static void DeleteData(std::string_view user_id);
    static std::string getMD5(std::string_view text);

    // Resets.
    /// Everything but the period ids and Today_BuildCount2.
    static void SetZero();
    /// The minigame counters and Today_BuildCount2.
    static void SetZeroSingle();
    /// The saved counters.
    static void SetZeroTeam();
    static void SetZeroStack();

    // Bonus stacks. They grow only in the ranking-war scene.
    static void AddBonunsStackMoney(float factor);
    static void AddBonunsStackMPS(float factor);
    /// 0 is the main character, 1 to 6 and 8 are sub-characters.
    static void AddBonusStackRod(int character, int levels);

    // By how many digits a rate has outgrown the one noted here.
    static int GetTodayMPSScore();
    static int GetTodayMPGScore();

    static inline std::string SaveDataPath;

    // Saved.
    static inline Money Today_GetMoney;
    static inline Money Today_RootMPS;
    static inline Money Today_RootMPG;
    static inline int Today_BuildCount = 0;
    static inline int Today_UseJam = 0;
    /// Wing gems spent, and minigame passes spent.
    static inline int Today_UseRP = 0;
    static inline int Today_UseMinigame = 0;
    /// The id of the war period.
    static inline std::string WarCount;

    // Not saved. The amounts are products of reward rates; the integers are levels won.
    static inline std::string MoneyWarCount;
    static inline Money Today_Minigame1{"1"};
    static inline Money Today_Minigame2{"1"};
    static inline Money Today_Minigame4{"1"};
    static inline int Today_Minigame3 = 0;
    static inline int Today_Minigame6 = 0;
    static inline int Today_BuildCount2 = 0;
    static inline Money BonusStack_Money{"1"};
    static inline Money BonusStack_MPS{"1"};
    static inline int BonusStack_Rod_Main = 0;
    static inline int BonusStack_Rod_Sub1 = 0;
    static inline int BonusStack_Rod_Sub2 = 0;
    static inline int BonusStack_Rod_Sub3 = 0;
    static inline int BonusStack_Rod_Sub4 = 0;
    static inline int BonusStack_Rod_Sub5 = 0;
    static inline int BonusStack_Rod_Sub6 = 0;
    static inline int BonusStack_Rod_Sub7 = 0;

private:
    static inline RankWarInfoManager* instance_ = nullptr;
    InstanceSlot<RankWarInfoManager> slot_{instance_, this};
};
