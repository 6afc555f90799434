/*
 * Gives the game one named method for each event it reports, so that the event strings stay in one
 * place. Those methods are static and go through FirstTime or Retention straight to the service,
 * so they need Services::live_ops to be set but not an instance. The instance serves the
 * component's life cycle and the routine that waits with a deep link. The private handlers are
 * what Load gives to the service.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

/// The game's face to the analytics and live-operations service: reports the app's use and the named events, shows
/// the service's advertisements and answers its callbacks. It survives scene changes.
class AnalyticsManager : public Component {
public:
    static inline AnalyticsManager* Instance = nullptr;

    // The ids of the local notifications.
    static constexpr int PushID_Cat = 1;
    static constexpr int PushID_Bank = 2;
    static constexpr int PushID_RulletToday = 3;

    /// The integer preference that holds 1 while push is off.
    static constexpr std::string_view kPushOffKey = "UsePush";

    ~AnalyticsManager() override;

    // Registers the callbacks before it requests the advertisements, so Services::live_ops must be
    // set by then.
    void Load() override;
    void Start() override;
    // A pause ends the session that Start or the last return began; a return starts a new one and
    // then resumes the service.
    void OnPause(bool paused) override;
    void OnQuit() override;

    // Uses the popup key, under which ADInit has requested the advertisement.
    static void ShowPopupAD();
    /// The advertisement that asks whether to quit.
    static void ShowEndingPopup();

    // First-time events.
    static void onLoginComplete(const std::string& user_id);
    // The string is what the service receives, and it need not match the method's name.
    static void onTutorialComplete() { FirstTime("PassTutorial"); }
    static void onBuyAutoTouch() { FirstTime("buy_autotouch"); }

    // Sharing and friends.
    static void onPostStory() { Retention("postStory"); }
    static void onNuvraSendGift() { Retention("send_gift"); }
    static void onInviteFriends() { Retention("inviteFriends"); }
    static void onRequestRank() { Retention("requestRank"); }
    static void onRequestDonateRank() { Retention("requestDonateRank"); }

    // Purchases.
    static void onBuyMenu3_DoubleCash() { Retention("buydoublecash"); }
    static void onBuyMenu3_ThousandCash() { Retention("buythousandcash"); }
    static void onBuyMenu3_DoublePotion() { Retention("buydoublepotion"); }
    static void onBuyMenu3_MoneyBomb() { Retention("buymoneybomb"); }
    static void onBuyMenu3_FingerActive() { Retention("buyfingeractive"); }
    static void onBuyCharacter() { Retention("buyCharacter"); }
    static void onBuyCharacterLevel() { Retention("buyCharacterLevel"); }
    static void onBuyAutoTouchLevel() { Retention("autotouch_levelup"); }
    static void onBuyAutoTouchCharge() { Retention("autotouch_charge"); }

    // Treasures.
    static void onRandomTreasure_Bronze() { Retention("random_treasure_bronze"); }
    static void onRandomTreasure_Silver() { Retention("random_treasure_silver"); }
    static void onRandomTreasure_Gold() { Retention("random_treasure_gold"); }
    static void onRandomTreasure_Platinum() { Retention("random_treasure_platinum"); }
    static void onBuyTreasure_Bronze() { Retention("buy_treasure_bronze"); }
    static void onBuyTreasure_Silver() { Retention("buy_treasure_silver"); }
    static void onBuyTreasure_Gold() { Retention("buy_treasure_gold"); }
    static void onBuyTreasure_Platinum() { Retention("buy_treasure_platinum"); }
    static void onBuyTreasure_Diamond() { Retention("buy_treasure_diamond"); }

    // The bank and the games.
    static void onUseBank() { Retention("usebank"); }
    static void onUseVIPBank() { Retention("useVIPbank"); }
    static void onUseStockBank() { Retention("userstock"); }
    static void onUseRullet() { Retention("userullet"); }
    static void onUsePointRullet() { Retention("usePointrullet"); }
    static void onUseVIPRullet() { Retention("useVIPrullet"); }
    static void onStartMinigame1() { Retention("minigame1"); }
    static void onStartMinigame2() { Retention("minigame2"); }
    static void onStartMinigame3() { Retention("minigame3"); }
    static void onStartMinigame4() { Retention("minigame4"); }
    static void onStartMinigame5() { Retention("minigame5"); }
    static void onStartMinigame6() { Retention("minigame6"); }

    // Filled by onLoginComplete. This class does not clear it.
    static inline std::string userID;

private:
    // Keeps no record of what was sent: a second call with the same event reaches the service
    // again.
    static void FirstTime(std::string_view event);
    static void Retention(std::string_view event);
    // Requests the interstitial, popup and ending advertisements, one for each spot key in the
    // settings.
    static void ADInit();

    // Marks the player as an offerwall user and has the game screen request the gift box.
    static void onCloseOfferwall();
    // Only logs the message. The item and its quantity are ignored, so nothing is handed out here.
    static void onSendCouponSucced(const std::string& message, const std::string& item_key,
                                   const std::string& item_name, int quantity);
    static void onSendCouponFailed(const std::string& message);
    // Takes the text by value, because the routine goes on after the service's callback has
    // returned and a reference could dangle.
    static Routine ReceiveOnceInGame(std::string json);
    // Needs the game screen, since it shows its result there. A link that names only an installed
    // package pays the default 30 gems under the id 99.
    static void mOnReceiveDeeplinkData(const std::string& json);
    // Acts only when `finish` is true; otherwise the game goes on.
    static void OnEndingClickListener(bool finish);

    InstanceSlot<AnalyticsManager> slot_{Instance, this};
};
