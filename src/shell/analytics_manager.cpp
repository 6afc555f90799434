/*
 * Forwards the app's life cycle, advertisements and named events to the live-operations service,
 * and handles what the service calls back. Load registers the handlers, sets push and requests the
 * advertisements; Start and the pause handler then open and close sessions. A deep link takes the
 * longest path: a routine waits for the game screen, then the link is checked, and its gems are
 * added, marked as received and saved.
 */
#include "shell/analytics_manager.h"

#include "economy/moneymanager.h"
#include "economy/record.h"
#include "engine/json_value.h"
#include "engine/log.h"
#include "engine/preferences.h"
#include "engine/stage.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "services/services.h"
#include "shell/android_manager.h"
#include "shell/game_manager.h"
#include "shell/links.h"

// The service has to outlive this component, which still calls it here.
AnalyticsManager::~AnalyticsManager() {
    Services::live_ops->DestroyAds();
}

void AnalyticsManager::Load() {
    // Only the deep link handler needs this object, to run a routine on it. The others are static.
    Services::live_ops->Init({
        .offerwall_closed = onCloseOfferwall,
        .coupon_succeeded = onSendCouponSucced,
        .coupon_failed = onSendCouponFailed,
        .deep_link = [this](const std::string& json) { StartRoutine(ReceiveOnceInGame(json)); },
        .ending_clicked = OnEndingClickListener,
    });
    // The preference is inverted: 0 turns push on, although the key reads "UsePush".
    Services::live_ops->EnablePush(Preferences::GetInt(kPushOffKey) == 0);
    ADInit();
}

void AnalyticsManager::ADInit() {
    Services::live_ops->LoadAd(Services::settings.interstitial_spot_key);
    Services::live_ops->LoadAd(Services::settings.popup_spot_key);
    Services::live_ops->LoadAd(Services::settings.ending_spot_key);
}

void AnalyticsManager::Start() {
    Services::live_ops->StartSession();
    Services::live_ops->RequestPopupResources();
}

void AnalyticsManager::OnPause(bool paused) {
    if (paused) return Services::live_ops->EndSession();
    Services::live_ops->StartSession();
    Services::live_ops->Resume();
}

void AnalyticsManager::OnQuit() {
    Services::live_ops->EndSession();
}

void AnalyticsManager::ShowPopupAD() {
    Services::live_ops->ShowPopupAd(Services::settings.popup_spot_key);
}

void AnalyticsManager::ShowEndingPopup() {
    Services::live_ops->ShowEndingAd(Services::settings.ending_spot_key);
}

void AnalyticsManager::onLoginComplete(const std::string& user_id) {
    FirstTime("completeNuvraTalkLogin");
    Services::live_ops->SetUserId(user_id);
    userID = user_id;
}

void AnalyticsManager::FirstTime(std::string_view event) {
    Services::live_ops->FirstTimeExperience(event);
}

void AnalyticsManager::Retention(std::string_view event) {
    Services::live_ops->Retention(event);
}

void AnalyticsManager::onCloseOfferwall() {
    Log::Line("on close offerwall");
    Services::live_ops->SetTargetingData("useOfferwall", true);
    // Outside the game scene there is no screen to run the request on, so it is skipped.
    if (ingameUI* ui = ingameUI::Instance) ui->StartRoutine(ui->RequestGiftBox());
}

void AnalyticsManager::onSendCouponSucced(const std::string& message, const std::string& /*item_key*/,
                                          const std::string& /*item_name*/, int /*quantity*/) {
    Log::Write("on send coupon succed : {}", message);
}

void AnalyticsManager::onSendCouponFailed(const std::string& message) {
    Log::Write("on send coupon fail : {}", message);
}

/// Gems paid before the game scene has loaded would be replaced by the saved balance.
Routine AnalyticsManager::ReceiveOnceInGame(std::string json) {
    while (!ingameUI::Instance) co_await NextFrame();
    // No frame passes between the end of the wait and this call, so the screen is still there.
    mOnReceiveDeeplinkData(json);
}

void AnalyticsManager::mOnReceiveDeeplinkData(const std::string& json) {
    constexpr const char* kDefaultReward = "30";
    constexpr int kDefaultId = 99;

    const JsonValue link = JsonValue::Parse(json);
    const std::string reward = link["reward_val"].Exists() ? link["reward_val"].Text() : kDefaultReward;
    const int id = link["ID"].Exists() ? link["ID"].Int() : kDefaultId;
    // Stops a reward such as "-5" or "3x" before it reaches the balance. The log takes at most 100
    // characters of it.
    if (!IsDigits(reward)) return Log::Write("a deep link's reward is not digits: \"{:.100}\"", reward);

    const std::string package = link["packageName"].Text();
    // Until the promoted app is installed, the link only opens its store page. No id is recorded,
    // so the same link can still pay later.
    if (!AndroidManager::CheckInstalledPackage(package)) return OpenStorePage(package);

    Services::live_ops->CloseAllPopups();
    // Compares with the id of the last reward paid: after a link with id 7 has paid, the next one
    // with 7 ends here.
    if (id == moneymanager::isReciveCrossPromotionGetReward)
        return ingameUI::Instance->SetPopup("이미 보상을 받았습니다.");
    const std::string gems = RecordField(reward).Digits();
    moneymanager::AddJam(gems);
    // Set before SaveDate, so that the gems and the mark for them are both in place when it runs.
    moneymanager::isReciveCrossPromotionGetReward = id;
    moneymanager::SaveDate();
    ingameUI::Instance->SetPopup(fmt::format("설치 보상으로\n{}잼을 받았습니다!", gems));
}

// The quit is passed to the server save and not called here. Without a GameManager the click does
// nothing.
void AnalyticsManager::OnEndingClickListener(bool finish) {
    if (finish && GameManager::Instance) GameManager::Instance->RequestServerSaveData(Stage::RequestQuit);
}
