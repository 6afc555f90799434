#pragma once

#include <map>
#include <string>

#include "engine/date_time.h"
#include "services/live_ops.h"
#include "services/local/stand_in.h"

class LocalDialogs;

/// Live operations without a service: events go to the log as "live-ops: <what> <name>", nothing is on offer,
/// and notifications are kept in the data folder and shown as banners.
class LocalLiveOps : public LiveOps, public StandIn {
public:
    struct Notification {
        DateTime due;
        std::string text;
        bool always_shown = true;
    };

    explicit LocalLiveOps(LocalDialogs& dialogs) : dialogs_(dialogs) {}

    void Load() override;
    void Update() override;

    void Init(Listener listener) override;
    void StartSession() override;
    void EndSession() override;
    void Resume() override;

    void SetUserId(std::string_view user_id) override;
    void FirstTimeExperience(std::string_view event) override;
    void Retention(std::string_view event) override;
    void SetTargetingData(std::string_view key, bool value) override;

    void RequestPopupResources() override;
    void ShowPopup(std::string_view space_key) override;
    void CloseAllPopups() override;
    void OpenOfferwall() override;
    void ShowCouponDialog(bool shows_result) override;

    void EnablePush(bool enabled_now) override;
    void SetLocalNotification(long long seconds, std::string_view text, int id, bool always_shown) override;
    void CancelLocalNotification(int id) override;

    void LoadAd(std::string_view spot_key) override;
    void ShowPopupAd(std::string_view spot_key) override;
    void ShowEndingAd(std::string_view spot_key) override;
    void DestroyAds() override;

    /// Hands the game a deep link, as a tap on a promotion would.
    void DeliverDeepLink(std::string json);

    /// Those that are not due yet, by id.
    const std::map<int, Notification>& Notifications() const { return notifications_; }
    bool IsPushEnabled() const { return push_enabled_; }

private:
    void SaveNotifications() const;

    LocalDialogs& dialogs_;
    Listener listener_;
    std::string notice_;
    bool push_enabled_ = false;
    std::map<int, Notification> notifications_;
    double next_check_ = 0;
};
