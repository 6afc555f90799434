#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bonusgames/rewards/gift_entry.h"
#include "engine/component.h"
#include "engine/date_time.h"
#include "engine/picture.h"
#include "mainscreen/popup_texts.h"
#include "mainscreen/scroll_list.h"

class AbilityUI;
class Bank;
class BingoManager;
class BonusFlash;
class Builder;
class charactercontrol;
class Hud;
class IngameMessageUI;
class MinigameManager;
class NuvraUI;
class RebirthBoard;
class RouletteBoard;
class RulletPointManager;

/// The controller of the game screen. It owns the open page, the HUD, the popups and the fever gauge, and decides what
/// is drawn over what. Its members are defined a file to each page or concern.
class ingameUI : public Component, public PopupTexts {
public:
    enum class MenuState {
        None = 0,
        /// The potion shop, the character cards, the wand shop, the gem shop and the options.
        Menu1 = 1,
        Menu2_Sub = 2,
        Menu2 = 3,
        Menu3 = 4,
        Menu4 = 6,
        Rullet = 7,
        RulletToday = 8,
        RulletPoint = 9,
        Fever = 10,
        PlayInfo = 11,
        Notice = 12,
        Skin = 13,
        OfferWall = 14,
        OfferWall_Brightmoor = 15,
        VIP = 16,
        RulletVIP = 17,
        GiftBox = 18,
        DailyGift = 19,
        DailyMission = 20,
        Rate = 22,
        Rebirth = 23,
    };

    static inline ingameUI* Instance = nullptr;

    ingameUI();
    ~ingameUI() override;

    void Load() override;
    void Start() override;
    void Update() override;
    void OnGui() override;
    void OnPause(bool /*paused*/) override { SaveData(); }
    void OnFocus(bool /*focused*/) override { SaveData(); }
    void OnQuit() override { SaveData(); }

    // The scene around it, set in Load.

    charactercontrol* Character = nullptr;
    Bank* bank = nullptr;
    AbilityUI* ability = nullptr;
    Builder* builder = nullptr;
    IngameMessageUI* message = nullptr;
    NuvraUI* nuvra = nullptr;
    BingoManager* bingo = nullptr;
    MinigameManager* minigame = nullptr;
    RulletPointManager* rulletpoint = nullptr;
    /// The buttons and counters (hud.h). They exist from construction on.
    const std::unique_ptr<Hud> hud;

    // Opening and closing pages.

    /// Whether a page, a panel or the popup covers the play field.
    bool isOnMenu() const;
    /// Whether the bar may open another page.
    bool isMenuChangeable() const;
    /// Closes every page and panel, but not the popup. Does nothing during a spin, a chooser, a minigame, a fever,
    /// the wing-gem pickups and the attendance tab.
    void SetMenuOff();
    void OnBackPress();
    void OpenMenu3();
    /// Opens the gem shop at the end of its list.
    void OpenMinigamePassShop();
    void OpenNotice();
    /// The player's own choice, which is stored.
    void SetLowQualityMode(bool on);
    /// Chosen by the player, or switched on by idleness until the next touch.
    static bool IsLowQualityMode();
    /// Darkens the bar and the side tabs.
    void GUI_MenuBlackout() const;

    MenuState mState = MenuState::None;
    int Menu1_NowItem_Index = 0;
    int Menu2_NowItem_Index = 0;
    /// Whose wands the wand shop shows: 0 is the main character and k is sub-character k - 1.
    int Menu2_Char_Index = -1;
    /// What the gem shop's two income items give, as of its opening.
    std::string Menu3_MPS_Pow;
    std::string Menu3_Moneybomb_Pow;
    /// The gift box's status. While there is one, the pages take no input.
    std::string Option_Restore_Message;

    // The lists. Update scrolls those of the three shops, the cards, the options and the choosers.

    float GetMenu1Scroll() const { return menu1.scroll; }
    float GetMenu2Scroll() const;
    /// Scrolls the wand shop to the chosen character's wand.
    void SetMenu2Scroll();

    ScrollList menu1, menu2, menu2_sub, menu3, menu4;
    ScrollList rullet_rod, rullet_char, rullet_clone;

    // Talking to the player.

    using OnUseJamItemBuyDelegate = std::function<void()>;

    /// The floating message. A width and height of -1 give the picture its own size.
    void SetMessage(const std::string& text, const Picture& picture = {}, bool isError = false, float width = -1,
                    float height = -1);
    /// The one modal popup, whose text decides its layout and what its buttons do. The empty text closes it.
    void SetPopup(std::string_view text);
    bool isOnPopup() const { return !Popup_Message.empty(); }
    bool isCancelabelPopup() const;
    /// The confirmation over everything else; ignored while one is open. Without a label it asks whether to spend
    /// `price` gems, which is then up to the callback. Unless `selectable`, it can only be confirmed.
    void SetJamUsePopup(OnUseJamItemBuyDelegate callback, std::string price, std::string label, bool selectable);
    bool isOnJamusePopup() const { return OnUseJamCallback != nullptr; }

    std::string Popup_Message;
    std::string SetNickname_Label;

    // The fever.

    /// One hit's gain. A full gauge starts the fever.
    void AddFeverGauge();
    void SetFeverEnd();
    /// Writes the gauge to its file.
    void SaveData();

    /// From 0 to 100.
    float fevergauge = 0;
    /// The daily missions are over.
    bool _isEventEnd = false;

    // The account.

    /// Asks the game server for the VIP level. Keep the handle in `vip_check`, so that leaving the room can stop it.
    Routine VIP_Check();
    void SetVip(int level);
    int GetVIP_Level() const { return VIP_Level; }
    float GetBankInterestBonus() const;
    /// Posts a picture of the screen to the player's story.
    void PostStory();
    void onPostStoryComplete();
    void onPostStoryError(const std::string& status, const std::string& error);
    /// Uploads the game to the messenger and then logs out.
    void NuvraUpdateUserForLogout();
    /// Lets the player try again, or play on, after the messenger has refused a logout or the account's deletion.
    void OnLeavingFailed();

    bool IsVIPUser = false;
    /// -1 until the server has answered.
    int VIP_Level = -1;
    std::string VIP_Rullet_Price = "40";
    /// How the VIP check stands; empty once the level is known.
    std::string VIP_Response_Message;
    RoutineHandle vip_check;

    // What the roulettes and rewards have under way.

    bool isrullet_on = false;
    /// The wand levels that the wand chooser hands out; -1 while it is closed.
    int Rullet_RodLevelup_val = -1;
    bool isPointRullet_CharLevelup = false;
    bool isVIPRullet_CharAddClone = false;
    bool isRulletTodayResultProcess = false;
    /// When the attendance check last ran.
    DateTime Rullet_DateCheck_Today = DateTime::Max();

    // The shops, the cards and the other pages.

    void GUI_Menu1();
    void GUI_Menu2_Sub();
    void GUI_Menu2();
    void GUI_Menu3();
    void GUI_Skin();
    void GUI_OfferWall();
    void GUI_VIP();
    void GUI_DailyGift();
    void GUI_DailyMission();
    void GUI_Rate();
    void GUI_Rebirth();
    void GUI_GiftBox();
    void GUI_OfferWall_Brightmoor();

    /// A potion's icon. A row outside the table gets the nearest one's.
    static Picture GetMenu1Icon(int index);
    /// A wand's picture, none for a negative row, and its band's decoration (see wand_pictures.h).
    static Picture GetMenu2Icon(int row);
    static Picture GetMenu2Extra(int row);
    /// One of the gem shop's 14 pictures; none for any other number.
    static Picture GetMenu3Icon(int item);

    /// Seconds since a character's last level-up, counted up to 1. Until then no card offers another.
    float BuyCharLevel_timer = 1;
    /// The stars chosen on the rating page.
    int Rate_Count = 0;
    ScrollList gift, offerwall;

    // The roulettes. Each result routine runs one spin to its end, and takes no gems.

    /// Shows the board of the open tab or of the rebirth page, or hides both.
    void SetReadyRullet(bool _val);
    /// Opens one of the four roulette tabs with its board.
    void ShowRulletTab(MenuState tab);
    /// Polls the board's buttons, each frame on the four roulette tabs and the rebirth page.
    void UpdateRulletButtons();
    bool IsRebirthBoardShown() const;
    /// Whether a spin runs or its prize still waits in a chooser.
    bool IsRulletBusy() const;
    /// Pay for a spin and start it, or open the gem shop.
    void OnRulletStartButtonDown();
    void OnRulletVIPStartButtonDown();
    Routine RulletResult();
    Routine RulletVIPResult();
    Routine RulletPointResult();
    Routine RulletTodayResult();
    /// Spins the rebirth wheel and starts the game over.
    Routine RulletRebirthResult();
    /// Offers a video for five spins, once in each of the server's clock hours.
    Routine RequestRulletAD(bool _isVIP);

    /// The boards (roulette_board.h).
    std::unique_ptr<RouletteBoard> Rullet_Base;
    std::unique_ptr<RebirthBoard> RulletRebirth_Base;
    /// The gleams over the wallet and the income (bonus_flash.h).
    std::unique_ptr<BonusFlash> Rullet_TotalMoney_Bonus;
    std::unique_ptr<BonusFlash> Rullet_MPS_Bonus;

    // The attendance spin.

    /// Opens the attendance tab at start-up, when a spin is due.
    Routine LoginProcess();
    /// Tells in the tab's message box whether a spin is due. Keep the handle in `today_request`.
    Routine RequestRulletToday();
    void GUI_Rullet_Today();

    bool isTodayRullet_Notice = false;
    bool isTodayRullet_Enable = false;
    /// The message box is up, or a request for video spins is out.
    bool isTodayRullet_Requesting = false;
    std::string TodayRullet_Popup_Message;
    RoutineHandle today_request;

    // The choosers. Open one only when it has something to offer (see prize_payout.h): it has no close button.

    /// Draws whichever chooser is open, if any.
    void GUI_Choosers();
    void GUI_RulletRodSelect();
    void SetCharCloneBonus() { isVIPRullet_CharAddClone = true; }

    // The daily rewards, the cat's errand and the gift box.

    Routine RequestDailyGiftDate();
    Routine RequestDailyMissionDate();
    /// Counts a fever that has ended toward today's mission, and pays the one that completes it.
    void CountMissionFever();
    /// Sends the cat, tells how long it still needs, or takes what it has brought.
    Routine RequestReceiveItem();
    /// Asks for nothing: only a receipt's reply brings a list.
    Routine RequestGiftBox();
    Routine RequestReceiptGift(double _idx);

    std::vector<GiftEntry> GiftBox_List;

private:
    /// The gift box's status while a request is out.
    static constexpr std::string_view kGiftBoxWait = "잠시 기다려주십시오";

    bool IsPanelOrPopupOpen() const;
    bool IsGiftBoxWaiting() const;

    // Each frame.
    void UpdateIdleMode();
    void UpdateHud();
    void PollBar();
    void PollFieldButtons();
    void UpdatePage();
    void RefreshMenu3Texts();
    void ScrollToPotionsInReach();
    void ScrollToCatsCard();

    // Drawing.
    void GUI_Page();
    void GUI_Options();
    void GUI_AccountOptions();
    void GUI_PlayInfo();
    void GUI_Fever() const;
    void GUI_UseJam();

    // The popup and its four layouts.
    void GUI_Exit();
    void GUI_DeleteDataPopup();
    void GUI_RebirthPopup();
    void GUI_NicknamePopup();
    void GUI_PlainPopup();
    void OnPopupYes();
    void SubmitNickname();

    /// Greets the player with the notice, the first skin choice and the daily rewards, one after another.
    Routine WaitForRulletToday();
    Routine StartFever();
    void OfferFeverBooster();
    void LoadDataFromFile();
    /// Keeps nothing: the ranking war is suspended.
    Routine RefreshWarCount(std::string count);
    Routine NuvraUpdateResultForLogout();
    void OnLogoutError(const std::string& status, const std::string& error);

    InstanceSlot<ingameUI> slot_{Instance, this};

    /// Applies IsLowQualityMode to the field and the HUD.
    void ShowLowQualityMode();

    float AutoPause_Timer = 0;
    /// Idleness, not the player, switched the low-quality mode on, for this run only.
    bool AutoPause_Before_High = false;

    std::string Popup_DeleteData_Input_str{kMemberNumberHint};
    std::string Popup_RebirthRullet_Input_str{kMemberNumberHint};
    bool is_deleting_account_ = false;

    OnUseJamItemBuyDelegate OnUseJamCallback;
    std::string UseJamPopup_Price;
    std::string UseJamPopup_Label;
    bool isUseJamPopup_Selectable = true;

    std::string SaveDataPath;
    bool LogoutProcess = false;
};
