#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/money.h"
#include "engine/component.h"
#include "engine/date_time.h"

class BuildingView;
class ingameUI;

/// The building, which is the player's ranking score, and the side panel that sells its levels. A level is ten floors
/// and costs 1.1 times the one before.
class Builder : public Component {
public:
    static inline Builder* Instance = nullptr;

    Builder();
    ~Builder() override;

    void Load() override;
    void Update() override;
    void OnFocus(bool /*focused*/) override { SaveData(); }
    void OnPause(bool /*paused*/) override { SaveData(); }

    // Levels and prices.

    /// Levels as the floors that the player is told of.
    static constexpr std::int64_t FloorsOf(int levels) { return std::int64_t{levels} * kFloorsPerLevel; }
    /// Adds levels for free. The caller saves.
    static void SetLevelUp(int levels);
    /// Derives the price from the level count if there is none yet.
    static void SetLevelAll();
    static void SetLevelPrice100();
    static void SetLevelPriceLabel();
    static void SetZero();

    // The panel.

    void SetMenu(bool open);
    bool isOnUI() const { return isShow; }

    // The record.

    static std::string GetSaveData();
    /// Throws when the record is malformed.
    static void LoadData(std::string_view record);
    static void LoadDataFromLocal();
    static void LoadDataFromServer();
    static void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    static void LoadDataForWar();
    static void SaveData();
    static void DeleteData(std::string_view user_id);
    /// The preference in which older versions kept the level count.
    static std::string GetSaveKey();

    /// The levels bought.
    static inline int Floor = 0;
    /// The price of the next level and of the next ten, before the sub-character's discount. 0 means not yet derived.
    static inline Money build_price;
    static inline Money build_price_100;
    static inline std::string SaveDataPath;

    ingameUI* UI = nullptr;
    bool isShow = false;
    /// When a ranking-war score was last accepted; the next can be sent a minute later.
    DateTime RankWarPostScoreTimer;

private:
    static constexpr int kFloorsPerLevel = 10;

    /// Pays the discounted price and adds the levels. False when the wallet does not cover it.
    static bool TryBuy(Money list_price, int levels);
    static void SaveAfterPurchase();

    void ServeButtons();
    void ServeRankWarButton();
    void Build(Money list_price, int levels);
    Routine StartBuild10000();

    InstanceSlot<Builder> slot_{Instance, this};
    std::unique_ptr<BuildingView> view_;
    bool isBuildProcess = false;
};
