#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/money.h"
#include "engine/component.h"
#include "engine/date_time.h"

/// The friends' fingers, which poke the cloud for the player. Each lives for a day; the more there are, the more often
/// they earn. They are saved on this device only.
class SupportObjManager : public Component {
public:
    struct SupportObj {
        /// When it was activated.
        DateTime AliveTime;
    };

    static inline SupportObjManager* Instance = nullptr;

    static constexpr int maxcount = 50;
    /// The seconds between the earnings of a single finger.
    static constexpr float clicktime = 5;

    SupportObjManager();
    ~SupportObjManager() override;

    void Load() override { LoadDataFromLocal(); }
    void Update() override;
    void OnFocus(bool /*focused*/) override { SaveData(); }
    void OnPause(bool /*paused*/) override { SaveData(); }

    /// Adds a finger and saves, or tells the player that there is no room for it.
    static void AddSupportObj(DateTime activated);
    static bool isMaxActive();
    /// When a finger that was activated at that time expires.
    static DateTime GetObjAlivetime(DateTime activated);
    static void SetZero();

    // The record.

    static std::string GetSaveData();
    static std::string GetSaveDataForNuvra() { return {}; }
    /// Appends the record's fingers. Throws at a malformed time; those before it stay.
    static void LoadData(std::string_view record);
    static void LoadDataFromLocal();
    static void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    static void SaveData();
    static void DeleteData(std::string_view user_id);

    /// In order of activation.
    static inline std::vector<SupportObj> ObjList;
    /// What the fingers have earned, counted until the last achievement for it is complete.
    static inline Money TotalMoney_bySupport;
    static inline std::string SaveDataPath;

private:
    struct Finger;

    static void Earn();
    Routine ObjMove();

    /// Seconds since the last earning, and since the last poke.
    static inline float getmoney_timer = 0;
    static inline float objmove_timer = 0;

    InstanceSlot<SupportObjManager> slot_{Instance, this};
    std::unique_ptr<Finger> finger_;
};
