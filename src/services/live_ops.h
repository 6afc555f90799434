#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The service for analytics, live operations and display advertisements. The game sends and forgets; all that
/// comes back does so through the listener, on a later frame.
class LiveOps {
public:
    struct Listener {
        std::function<void()> offerwall_closed{};
        std::function<void(const std::string& message, const std::string& item_key, const std::string& item_name,
                           int quantity)>
            coupon_succeeded{};
        std::function<void(const std::string& message)> coupon_failed{};
        std::function<void(const std::string& json)> deep_link{};
        /// A button of the ending advertisement: true to quit, false to play on.
        std::function<void(bool finish)> ending_clicked{};
    };

    virtual ~LiveOps() = default;

    // The app's life.
    /// Initialises the service and reports the app's start.
    virtual void Init(Listener listener) = 0;
    virtual void StartSession() = 0;
    virtual void EndSession() = 0;
    virtual void Resume() = 0;

    // Analytics.
    virtual void SetUserId(std::string_view user_id) = 0;
    virtual void FirstTimeExperience(std::string_view event) = 0;
    virtual void Retention(std::string_view event) = 0;
    virtual void SetTargetingData(std::string_view key, bool value) = 0;

    // Dialogs.
    virtual void RequestPopupResources() = 0;
    virtual void ShowPopup(std::string_view space_key) = 0;
    virtual void CloseAllPopups() = 0;
    virtual void OpenOfferwall() = 0;
    virtual void ShowCouponDialog(bool shows_result) = 0;

    // Notifications. One that is set replaces an earlier one with its id.
    virtual void EnablePush(bool enabled) = 0;
    /// Unless it is `always_shown`, one that falls due while the game is being played is dropped.
    virtual void SetLocalNotification(long long seconds, std::string_view text, int id, bool always_shown) = 0;
    virtual void CancelLocalNotification(int id) = 0;

    // Display advertisements, by spot key.
    virtual void LoadAd(std::string_view spot_key) = 0;
    virtual void ShowPopupAd(std::string_view spot_key) = 0;
    virtual void ShowEndingAd(std::string_view spot_key) = 0;
    virtual void DestroyAds() = 0;
};
