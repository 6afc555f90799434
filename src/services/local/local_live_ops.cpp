/*
 * Replaces live operations with log lines and dialogs. Notifications live in a map by id: Load
 * reads them from a JSON file, Update turns them into banners once due, and setting, cancelling or
 * expiring one writes the file again. Init has to hand over the listener before a dialog that
 * reports to it closes.
 */
#include "services/local/local_live_ops.h"

#include <nlohmann/json.hpp>

#include "engine/clock.h"
#include "engine/files.h"
#include "engine/json_value.h"
#include "engine/log.h"
#include "engine/text.h"
#include "services/local/local_dialogs.h"

namespace {

constexpr const char* kNoticeTitle = "공지사항";

std::string NotificationsPath() {
    return Files::DataFolder() + "/notifications.json";
}

void Report(std::string_view what) {
    Log::Write("live-ops: {}", what);
}

}  // namespace

void LocalLiveOps::Load() {
    for (const auto& [id, stored] : JsonValue::Parse(Files::Read(NotificationsPath()).value_or("")).Members()) {
        const auto number = ParseInteger(id);
        const auto due = DateTime::Parse(stored["due"].Text());
        // An entry counts only if both its id and its due time parse. Others are skipped and
        // disappear from the file at the next save.
        if (number && due) notifications_[*number] = {*due, stored["text"].Text(), stored["alwaysShown"].IsTrue()};
    }
}

void LocalLiveOps::Update() {
    if (notifications_.empty() || Time::RealNow() < next_check_) return;
    next_check_ = Time::RealNow() + 0.5;

    const DateTime now = Clock::Now();
    const auto is_due = [&](const auto& entry) { return entry.second.due <= now; };
    // Banners go out before the erase below, which removes every due entry, shown or not. With
    // push off, a notification due at 12:00 is dropped at the first check from 12:00 on, without a
    // banner.
    for (const auto& entry : notifications_) {
        if (is_due(entry) && push_enabled_ && entry.second.always_shown) dialogs_.ShowBanner(entry.second.text);
    }
    if (std::erase_if(notifications_, is_due) > 0) SaveNotifications();
}

void LocalLiveOps::Init(Listener listener) {
    listener_ = std::move(listener);
    Report("app start");
}

void LocalLiveOps::StartSession() {
    Report("session start");
}

void LocalLiveOps::EndSession() {
    Report("session end");
}

void LocalLiveOps::Resume() {
    // Zero lifts the half-second wait between checks, so the next Update looks for due
    // notifications at once.
    next_check_ = 0;
}

void LocalLiveOps::SetUserId(std::string_view user_id) {
    Report(fmt::format("user {}", user_id));
}

void LocalLiveOps::FirstTimeExperience(std::string_view event) {
    Report(fmt::format("first-time {}", event));
}

void LocalLiveOps::Retention(std::string_view event) {
    Report(fmt::format("retention {}", event));
}

void LocalLiveOps::SetTargetingData(std::string_view key, bool value) {
    Report(fmt::format("targeting {} {}", key, value));
}

void LocalLiveOps::RequestPopupResources() {
    // ShowPopup shows this text, so it is empty until this call has run.
    notice_ = Trim(Files::ReadAsset("Text/notice.txt"));
}

void LocalLiveOps::ShowPopup(std::string_view space_key) {
    Report(fmt::format("popup {}", space_key));
    dialogs_.Show({.title = kNoticeTitle, .text = notice_, .picture = "Icon/144X144X1"});
}

void LocalLiveOps::CloseAllPopups() {
    // Dialogs are matched by title, so ShowPopup has to use the same constant. Dialogs with other
    // titles stay.
    dialogs_.Withdraw(kNoticeTitle);
}

void LocalLiveOps::OpenOfferwall() {
    // The listener hears of it when the dialog closes, not when it opens.
    dialogs_.Show({.title = "무료 충전소",
                   .text = "지금은 참여할 수 있는 광고가 없습니다.",
                   .picture = "UI/free_gems",
                   .on_closed = [this](bool) { listener_.offerwall_closed(); }});
}

void LocalLiveOps::ShowCouponDialog(bool /*shows_result*/) {
    constexpr const char* kNoCoupons = "지금은 사용할 수 있는 쿠폰이 없습니다.";
    dialogs_.Show({.title = "이벤트 쿠폰", .text = kNoCoupons, .picture = "UI/daily_gift", .on_closed = [this](bool) {
                       listener_.coupon_failed(kNoCoupons);
                   }});
}

void LocalLiveOps::EnablePush(bool enabled_now) {
    // Update reads this when a notification comes due, so the setting at that moment decides, not
    // the one at scheduling.
    push_enabled_ = enabled_now;
    Report(fmt::format("push {}", enabled_now));
}

void LocalLiveOps::SetLocalNotification(long long seconds, std::string_view text, int id, bool always_shown) {
    Report(fmt::format("notification {} in {} s", id, seconds));
    // An id that is already waiting is replaced. The delay becomes a point in time, so it goes on
    // across restarts: 3600 s set at 10:00 is due at 11:00.
    notifications_[id] = {Clock::Now().AddSeconds(static_cast<double>(seconds)), std::string(text), always_shown};
    SaveNotifications();
}

void LocalLiveOps::CancelLocalNotification(int id) {
    Report(fmt::format("notification {} cancelled", id));
    if (notifications_.erase(id) > 0) SaveNotifications();
}

void LocalLiveOps::LoadAd(std::string_view spot_key) {
    Report(fmt::format("ad spot {}", spot_key));
}

void LocalLiveOps::ShowPopupAd(std::string_view /*spot_key*/) {
    Report("no popup ad to show");
}

void LocalLiveOps::ShowEndingAd(std::string_view /*spot_key*/) {
    // The back button closes the dialog with false, so it counts as not ending the game.
    dialogs_.Show({.title = "구름 마법봉",
                   .text = "게임을 종료하시겠습니까?",
                   .picture = "Icon/144X144X1",
                   .accept = "종료",
                   .on_closed = [this](bool accepted) { listener_.ending_clicked(accepted); }});
}

void LocalLiveOps::DestroyAds() {
    Report("ads released");
}

void LocalLiveOps::DeliverDeepLink(std::string json) {
    Later([this, json = std::move(json)] { listener_.deep_link(json); });
}

void LocalLiveOps::SaveNotifications() const {
    // Starting from an object stores an empty map as {} and not as null. JSON keys are text, so
    // ids are written as strings and Load parses them back.
    nlohmann::json stored = nlohmann::json::object();
    for (const auto& [id, waiting] : notifications_) {
        stored[std::to_string(id)] = {
            {"due", waiting.due.ToString()}, {"text", waiting.text}, {"alwaysShown", waiting.always_shown}};
    }
    Files::Write(NotificationsPath(), stored.dump(2));
}
