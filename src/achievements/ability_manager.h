#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/picture.h"

class Money;
struct CatalogueRow;

/// Owns the 175 achievements, hands them the game's events and keeps the bonuses that the complete ones grant.
class AbilityManager : public Component {
public:
    class Ability;

    static constexpr std::size_t kTierSize = 25;

    // The entries that others ask for by their place in the catalogue.
    static constexpr std::size_t kSpecialBronze = 24;
    /// Unlocks the first sub-character.
    static constexpr std::size_t kSpecialPlatinum = 99;
    /// Once it is complete, the support objects' earnings are no longer counted.
    static constexpr std::size_t kFingerMoneyDia = 114;

    void Load() override;
    void Start() override;
    void Update() override;
    void OnPause(bool /*paused*/) override { SaveData(); }
    void OnFocus(bool /*focused*/) override { SaveData(); }

    // Events. Raise one after counting it in the play statistics; only OnTouch comes before its hit is counted.
    // They are dropped while the manager is disabled or absent.
    static void OnTouch();
    static void OnGoldMoney();
    static void OnFever();
    static void OnEndFever(const Money& gain);
    static void OnInterest(const Money& interest);
    static void OnWidthdrawCancle();
    static void OnRullet(int slot);
    static void OnBuyItem();
    static void OnBuyMenu2(int wand_row);
    static void OnJamGet();
    static void OnJamUse(const std::string& gems);
    static void OnSurpportobjActive();
    static void OnSurpportobjGetmoney();
    static void OnFriendOutrun();
    static void OnBuild();
    static void OnDonate();
    static void OnAbilityComplete();

    // Progress.

    /// False while no catalogue has been loaded.
    static bool IsComplete(std::size_t index);
    static int GetCompleteCount();
    /// Takes back all progress and every bonus.
    static void SetZero();

    // The record: for each entry "!" when it is complete, else its whole percent, and then "|".
    static std::string GetSaveData();
    /// A bad token is logged and costs only its own entry; the result tells whether there was none.
    static bool LoadData(std::string_view record);
    static void SaveData();
    static void LoadDataFromLocal();
    static void LoadDataFromServer();
    static void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    /// The preference in which older versions kept the record.
    static std::string GetSaveKey();
    static void DeleteData(const std::string& userID);

    /// In catalogue order: five tiers from Bronze to Dia, then two pages of closing entries.
    static std::vector<std::unique_ptr<Ability>> Abilitys;

    // The bonus multipliers. Each complete entry has added its step to one of them.
    static inline float AddFevermoney = 1;
    static inline float AddFevergauge = 1;
    static inline float AddMPS = 1;
    static inline float AddMPG = 1;
    static inline float AddInterestTime = 1;
    static inline float AddInterestMoney = 1;
    static inline float AddGoldmoneyRate = 1;
    static inline float AddSupportAlive = 1;
    static inline float AddSupportSpeed = 1;

    /// Set once the record has been loaded, so that nothing saves over it before.
    static inline AbilityManager* Instance = nullptr;
    static inline std::string SaveDataPath;

private:
    std::optional<InstanceSlot<AbilityManager>> slot_;
};

/// One achievement. Its subclass holds the rule, and its row of the catalogue everything else.
class AbilityManager::Ability {
public:
    static constexpr float kComplete = 100;

    explicit Ability(const CatalogueRow& row);
    virtual ~Ability() = default;
    Ability(const Ability&) = delete;
    Ability& operator=(const Ability&) = delete;

    bool isComplete() const { return complete_rate >= kComplete; }
    float GetComplete_rate() const { return complete_rate; }
    /// 0 for Bronze to 4 for Dia; 5 and 6 are the closing entries.
    std::size_t Tier() const;

    /// Announces the entry, saves the record and grants the bonus. Only for an entry that is not complete.
    void Complete();
    /// Sets the progress quietly; a complete one grants the bonus.
    void LoadData(float rate);
    virtual void AddAbility();

    // The manager calls these only while the entry is not complete.
    virtual void onUpdate() {}
    virtual void OnTouch() {}
    virtual void OnFever() {}
    virtual void OnEndFever(const Money& /*gain*/) {}
    virtual void OnGoldMoney() {}
    virtual void OnInterest(const Money& /*interest*/) {}
    virtual void OnRullet(int /*slot*/) {}
    virtual void OnBuyItem() {}
    virtual void OnBuyMenu2(int /*wand_row*/) {}
    virtual void OnJamGet() {}
    virtual void OnJamUse(const std::string& /*gems*/) {}
    virtual void OnSurpportobjActive() {}
    virtual void OnSurpportobjGetmoney() {}
    virtual void OnFriendOutrun() {}
    virtual void OnBuild() {}
    virtual void OnDonate() {}

    std::string_view name;
    /// The condition and the bonus, as the player reads them.
    std::string_view explain_get;
    std::string_view explain_ability;
    Picture Icon;
    /// The overlay on the tier's sheet.
    std::string_view IconState;
    /// Progress in percent.
    float complete_rate = 0;

protected:
    const CatalogueRow& row_;
};
