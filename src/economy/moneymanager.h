#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/money.h"
#include "economy/price_node.h"
#include "engine/component.h"
#include "engine/date_time.h"

/// The economy: wallet, rates, gems, shops and bank account, and the record that keeps them.
/// All state is process-wide; the game scene's component loads it and times the tap-rate bonus.
class moneymanager : public Component {
public:
    using Price_Node = ::Price_Node;

    static constexpr int kPotionCount = 450;
    static constexpr int kWandCount = 550;
    /// The item number of Menu3_Nodes[0].
    static constexpr int kFirstGemItem = 9;
    /// The money bomb pays the income of three hours.
    static constexpr float kMoneyBombSeconds = 10800;
    static constexpr std::string_view kSaveFilePrefix = "/SaveData";

    void Load() override;
    void Update() override;
    void OnFocus(bool /*focused*/) override { SaveDate(); }

    // Digit strings: exact whole numbers of any length, for gems, wing gems and passes.
    /// An empty operand counts as "0".
    static std::string AddNumString(std::string_view left, std::string_view right);
    /// Logs and returns `left` when it is the smaller.
    static std::string SubNumString(std::string_view left, std::string_view right);
    /// The factor counts as in Money::MulMoney.
    static std::string MulNumString(std::string_view digits, float factor);
    /// Whether `left` is at least `right`; false when either is empty.
    static bool CompareStr(std::string_view left, std::string_view right);

    // Amounts, leaving the operands as they are.
    static Money AddNumString(Money left, Money right) { return left + right; }
    static Money SubNumString(Money left, Money right) { return left - right; }
    static Money MulNumString(Money amount, float factor) { return amount * factor; }
    static bool CompareStr(Money left, Money right) { return left >= right; }
    static bool CompareStr(Money left, std::string_view right) { return left >= Money(right); }

    // Texts.
    static std::string NumToWon(Money amount) { return amount.ToWon(); }
    static std::string NumToMoneyWon(Money amount) { return amount.ToMoneyWon(); }
    /// As Money::ToWon, but below 10,000 with a thousands separator.
    static std::string NumToWon(std::string_view digits);
    /// "1,234,567"; "0" for an empty text.
    static std::string NumToMoney(std::string_view digits);
    /// The suffix for these digits, how many digits it stands for, and how many "업" it counts.
    static void GetCutlenghtAndUnit(std::string_view digits, int& cut_length, std::string& unit, int& group_count);

    // The wallet. Callers compare before they spend: spending more than there is takes nothing.
    static const Money& GetMoney() { return total_money; }
    /// Every gain comes through here, so that the ranking war counts it.
    static void AddMoney(Money amount);
    static void AddMoney(std::string_view digits) { AddMoney(Money(digits)); }
    static void SubMoney(Money amount) { total_money.SubMoney(amount); }
    static void SubMoney(std::string_view digits) { SubMoney(Money(digits)); }

    // Gems.
    static const std::string& GetJam() { return Jam; }
    static bool HasJam(std::string_view digits) { return CompareStr(Jam, digits); }
    static void AddJam(std::string_view digits);
    /// Adds the amount's leading digits.
    static void AddJam(Money amount) { AddJam(amount.number()); }
    static void SubJam(std::string_view digits);

    // Money per second: the base rate, the rate that is paid, and the rate that is shown.
    static const Money& GetRootMPS() { return money_per_sec; }
    static Money GetMPS();
    static Money GetNowMPS();
    static void AddMPS(Money amount) { money_per_sec.AddMoney(amount); }
    static void AddMPS(std::string_view digits) { AddMPS(Money(digits)); }
    /// Re-prices the potions and sums the base rate from their levels.
    static void SetMPS();
    /// Counts a tap for the shown rate.
    static void AddMPS_By_Click_Start();
    static void AddMps_Fever_Start();
    static void AddMps_Fever_End() { addmps_by_fever = {}; }

    // Money per touch of the main character.
    static const Money& GetMPG() { return money_per_get; }
    /// Takes it from the best wand.
    static void SetMPG();

    // The shops. A purchase shows its own message, whether it succeeds or not.
    static void BuyMenu1(int row, bool ten_levels);
    /// Buys levels until the money runs out. The only purchase that does not save.
    static void BuyMenu1Infinity(int row);
    static void BuyMenu2(int row);
    /// Grants free wand levels in order. True when the wands were complete before all were given.
    static bool Menu2LevelUp(int levels);
    /// Items 9 to 13.
    static void BuyMenu3(int item_number);
    /// What a purchase costs after the sub-characters' discounts.
    static Money PotionCost(int row, bool ten_levels);
    static Money WandCost(int row);
    /// The rows of the best potion and the best wand owned, or 0.
    static int GetMaxItem1();
    static int GetMaxItem2();
    static bool isMaxUpgradeItem2();
    /// The picture, 0 to 97, of a wand row.
    static int GetItem2ImgIndex(int row);

    // The bank account. The kind of a deposit shows only in the ratio of its cap to it.
    static void DepositMoney(Money amount, float cap_multiplier, DateTime server_now);
    /// Pays out `amount` and empties the account.
    static void Withdraw(Money amount);
    /// 1 for a normal deposit or none, 2 for a VIP deposit, -1 for stocks.
    static int GetInterestRate();
    /// One period's interest on `amount`.
    static Money GetInterest(Money amount, float bonus_rate);
    /// One period after `time`.
    static DateTime GetInterestTime(DateTime time);
    static bool isBankMax() { return bank_money >= bank_max_money; }

    // Progress.
    static bool isTutorialEnd() { return PassTutorial && PassTutorial_Bank && PassTutorial_Fever; }
    /// The leaderboard score: the building's level.
    static int GetScore();

    // The record (see docs/formats.md).
    static std::string GetSaveData();
    /// A failure is logged and gives false; the fields before it are taken.
    static bool LoadData(std::string_view record);
    static void SaveDate();
    static void LoadDataFromFile();
    static void LoadDataFromLocal() { LoadDataFromFile(); }
    static void LoadDataFromServer();
    static void LoadDataFromNuvra(const std::optional<std::string>& private_data);
    /// The ranking-war scene plays on a file of its own.
    static void LoadDataForRankWar();
    /// The preference in which older installations kept the record.
    static std::string GetSaveKey();
    static void DeleteData(std::string_view user_id);
    /// Pads a saved amount's digits to its length, for the preview. Throws RecordError for a damaged amount.
    static void LoadDataNumber(std::string& digits, std::string_view length);

    // Resets. All keep the daily mission and the stored ad spins.
    /// A new game.
    static void SetZero();
    /// The same, but the gems stay.
    static void SetZeroForRankWar();
    /// No player at all, before a fresh sign-in.
    static void SetZeroBack();

    static inline moneymanager* instance = nullptr;
    static inline std::string SaveDataPath;

    static inline Money total_money;
    static inline Money money_per_sec;
    static inline Money money_per_get;
    static inline std::string Jam;

    // What the taps of the last one-second window and a running fever add to the shown rate.
    static constexpr float kNoTapWindow = -1;
    static inline Money addmps_by_click;
    static inline Money addmps_by_fever;
    static inline float addmps_by_click_timer = kNoTapWindow;
    static inline int addmps_by_click_counter = 0;

    // Potions, wands and gem items; empty until the game scene first loads.
    static inline std::vector<Price_Node> Menu1_Nodes;
    static inline std::vector<Price_Node> Menu2_Nodes;
    static inline std::vector<Price_Node> Menu3_Nodes;

    static inline Money bank_money;
    static inline Money bank_max_money;
    static inline DateTime bank_deposit_time;

    // Kept in the record for other features. The smallest DateTime means "never".
    static inline bool PassTutorial = false;
    static inline bool PassTutorial_Bank = false;
    static inline bool PassTutorial_Fever = false;
    static inline bool PassTutorial_Rate = false;
    /// The last attendance spin.
    static inline DateTime LastPlay;
    static inline Money DonateMoney;
    static inline int DonateCount = 0;
    static inline DateTime DonateTime;
    /// The day of the last daily gift, and how many were received; -1 is none.
    static inline DateTime LastNoticeTime;
    static inline int DailyGiftLevel = -1;
    static inline DateTime LastMissionTime;
    static inline int DailyMissionLevel = -1;
    static inline int DailyMissionCompleteCount = 0;
    /// The id of the last install reward.
    static inline int isReciveCrossPromotionGetReward = 0;
    static inline DateTime RulletAdTime;
    static inline DateTime RulletVIPAdTime;
    static inline DateTime AbilitySlotAdTime;
    static inline int RulletAdCount = 0;
    static inline int RulletVIPAdCount = 0;

    // Of past events; they are only carried from record to record.
    static inline Price_Node AprilFool_Node{"만우절!", {}, {}};
    static inline int Field17_Level = 0;

private:
    /// Carries one into the digit at `index` and on to the left, past the first digit if need be.
    static void AddNumPass(std::string& digits, int index);
    /// LoadData, but a failure throws RecordError.
    static void ReadRecord(std::string_view record);

    InstanceSlot<moneymanager> slot_{instance, this};
};
