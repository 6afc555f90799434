#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "economy/money.h"
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/node.h"

class AutoTouchButton;
class Backdrop;
class CatErrandSign;
class Cloud;
class FeverBanner;
class Figure;
class ingameUI;
class SubCharacter;
class TreasureChest;

/// The play field's controller: it turns touches into swings and hits into money, and keeps the main character, the
/// nine sub-characters, the auto-touch item, the cat's and the treasure's clocks, and the record of them all.
///
/// A "slot" is a sub-character, 0 to 8. A "card" is 0 for the main character and slot + 1 for the others.
class charactercontrol : public Component {
public:
    static inline charactercontrol* Instance = nullptr;

    /// The slots, by what they are good for.
    enum Slot {
        kAutoTouchItem = -1,
        kPotionSlot,
        kWandSlot,
        kBuildSlot,
        kRouletteSlot,
        kGoldSlot,
        kGiftSlot,
        kCatSlot,
        kRebirthSlot,
        kTreasureSlot,
        kSlotCount,
    };

    static constexpr int kCardCount = kSlotCount + 1;
    /// The wand level of a slot that is not owned.
    static constexpr int kNotOwned = -1;
    static constexpr int kMaxCharLevel = 200;
    /// The cat gets no faster beyond this level.
    static constexpr int kMaxCatLevel = 100;
    static constexpr int kMaxClones = 100;
    static constexpr int kMaxAutoUseLevel = 500;
    static constexpr int kMaxAutoRecoverLevel = 110;

    // Preference keys, and the values of SkinSaveKey.
    static constexpr std::string_view UseAutoKey = "UseAuto", SkinSaveKey = "Skin", SkinRodKey = "SkinRod";
    static constexpr std::string_view Skinset_Money = "SkinMoney", Skinset_Coupon = "SkinCoupon",
                                      Skinset_Chicken = "SkinChicken", Skinset_Ice = "SkinIce",
                                      Skinset_Flower = "SkinFlower", Skinset_Fruit = "SkinFruit",
                                      Skinset_Fall = "SkinFall", Skinset_Winter = "SkinWinter",
                                      Skinset_Chuseok = "SkinChuseok", Skinset_MC = "SkinMC", Skinset_BT = "SkinBT";

    charactercontrol();
    ~charactercontrol() override;

    void Load() override;
    void Start() override;
    void Update() override;
    void OnFocus(bool focused) override;

    // The road of a tap.

    /// Makes everyone swing, if the pointer is on a free play field. Returns whether it was.
    bool OnTouch();
    /// The moment the main character's wand strikes.
    void HitCloud();

    // Looks.

    /// Shows the best wand owned in the main character's hand.
    void SetRod();
    void SetSubRod(int slot);
    void SetMainCloneCount();
    void SetAllCloneCount();
    /// Changes the cloud and the banknotes. An unknown key leaves the cloud as it is.
    void SkinChange(std::string_view key);

    // The fever dance. It ends by itself, and ends the main screen's fever with it.
    void SetFever();
    void EndFever();

    // Sub-characters and clones. Whoever sells these takes the price first and saves afterwards.

    static constexpr int GetMaxSubCharacter() { return kSlotCount; }
    static bool IsSubOwned(int slot) { return GetSubRodLevel(slot) != kNotOwned; }
    /// Whether the sub-character stands on the field.
    static bool IsSubShown(int slot);
    static int GetSubRodLevel(int slot);
    static int GetSubCharLevel(int slot);
    static int GetSubCloneLevel(int slot);
    static int GetMainCloneCount() { return MainCloneLevel; }
    static int GetCloneCount(int card) { return card == 0 ? MainCloneLevel : GetSubCloneLevel(card - 1); }

    /// Whether the slot, or kAutoTouchItem, may be bought.
    static bool isCanOpenSub(int slot);
    /// The digits of the money that opens the slot; empty when only gems do.
    static std::string GetCharacterMoneyPrice(int slot);
    /// The gems that the next clone costs.
    static std::string GetSubClonePrice(int card);
    static bool isSubRodMaxLevel(int slot);
    /// Whether anyone's wand can still be raised.
    static bool isCanRodLevelup();

    /// Opens the slot, or raises its wand by one level.
    void BuySubRod(int slot);
    static void BuySubLevel(int slot);
    void BuySubClone(int card);

    /// What one swing of everyone pays, clones left aside.
    static Money GetTotalMPG();

    // Bonuses. Each needs its sub-character to stand on the field.

    /// Multiplies the fever gauge's gain.
    static float GetSubFeverBonus();
    /// Price factors, 1 without the sub-character.
    static float GetSubBuyPostionBonus();
    static float GetSubBuyRodBonus();
    static float GetSubBuildBonus();
    /// 0 without the sub-character.
    static float GetSubRulletResultBonus();
    static float GetSubGoldMoneyPowerBonus();
    /// The seconds that the cat's errand takes.
    static float GetSubBonusItemReceiveTime();
    static float GetSubBonusTreasureMoneyRate();

    // The auto-touch item. Times are in seconds.

    static int GetAutoUseLevel() { return AutoUseLevel; }
    static int GetAutoRecoverLevel() { return AutoRecoverLevel; }
    static float GetMaxAutoGauge();
    static float GetAutoGaugeRecoverTime();
    /// Buys the item, or raises its capacity.
    void UpgradeMaxAutoGauge();
    void UpgradeAutoGaugeRecoverTime();
    void RechargeAutoGauge();
    static void SetAutoLevelOnRebirth(int use_level, int recover_level);

    // Clocks.

    /// Sets the running clocks of the recharge, the cat and the treasure by the device's.
    void RecoverTimeCheck();
    void SetSubBonusItemReceiveTimer(DateTime now) { ItemReceive_Timer = now; }
    /// Schedules the notification for the return of the cat, which is out.
    static void NotifyOfCatsReturn(DateTime now);
    void RequestOpenTreasure();

    // The record.

    static std::string GetSaveData();
    /// The ranking war is suspended, so this is always the record of its reset state.
    static std::string GetSaveDataForWar();
    /// Throws at the first field that is malformed or out of range; those before it stay set.
    void LoadData(std::string_view record);
    void LoadDataFromLocal();
    void LoadDataFromServer();
    void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    /// Writes nothing until the scene has read the record.
    static void SaveData();
    static void DeleteData(std::string_view user_id);
    /// Resets every level and clock. Who stands on the field stays there until the scene is loaded again.
    static void SetZero();

    // State that outlives the scene. A time is DateTime::Min() while nothing is awaited.

    using PerSlot = std::array<int, kSlotCount>;
    static constexpr PerSlot kNoWands{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    static constexpr PerSlot kNoClones{1, 1, 1, 1, 1, 1, 1, 1, 1};

    /// Level r is step r % 3 of wand row r / 3.
    static inline PerSlot SubRodLevels = kNoWands;
    static inline PerSlot SubCharLevels{};
    static inline PerSlot SubCloneLevels = kNoClones;
    static inline int MainCloneLevel = 1;
    /// 0 while the item is not owned.
    static inline int AutoUseLevel = 0;
    static inline int AutoRecoverLevel = 0;
    /// When the cat left, and when the treasure was last opened.
    static inline DateTime ItemReceive_Time;
    static inline DateTime TreasureOpen_Time;
    /// Only the record holds this.
    static inline DateTime JamReceive_Time;
    static inline std::string SaveDataPath;

    // State of the scene.

    ingameUI* UI = nullptr;
    /// Seconds of auto-touch left.
    float AutoGauge = 0;
    /// The auto-touch button; the item works only while this is active.
    Node AutoObject;
    std::unique_ptr<Cloud> cloud_anim;
    std::array<std::unique_ptr<SubCharacter>, kSlotCount> SubCharacters;

private:
    /// One level more, within the bounds whatever a record has brought.
    static int Raised(int level, int lowest, int highest) { return std::clamp(level, lowest - 1, highest - 1) + 1; }
    static bool IsAutoTouchOn();

    void SubCharactersInit();
    Routine LabelFever();
    void UpdateAutoGauge();
    void UseAutoGauge();
    void RunAutoRecharge();
    void CheckAutoRecharge(DateTime now);
    void EndAutoRechargeIfDue();
    void UpdateCat();
    void UpdateTreasure();
    /// Resets the characters when the combined save string has no sound record of them.
    void LoadSection(const std::optional<std::string>& record);
    void LoadAutoTouch(std::string_view part);
    void LoadSlot(int slot, std::string_view piece);

    InstanceSlot<charactercontrol> slot_{Instance, this};
    bool record_loaded_ = false;

    /// The running clock and the end of a recharge; the end is DateTime::Max() while none runs.
    DateTime AutoGauge_Recover_Timer = DateTime::Max();
    DateTime AutoGauge_Recover_MaxTime = DateTime::Max();
    DateTime ItemReceive_Timer;
    DateTime TreasureOpen_Timer;

    std::unique_ptr<Backdrop> backdrop_;
    std::unique_ptr<Figure> anim;
    std::unique_ptr<FeverBanner> fever_banner_;
    std::unique_ptr<AutoTouchButton> AutoObj_anim;
    std::unique_ptr<CatErrandSign> cat_sign_;
    std::unique_ptr<TreasureChest> treasure_;
};
