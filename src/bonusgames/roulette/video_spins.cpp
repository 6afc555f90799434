/*
 * Keeps a stock of spins paid for by watching a video, one for the normal wheel and one for the
 * VIP wheel. A press offers a stored spin or, with none left, asks for the server's time, and a
 * video is offered if that falls in another hour than the last grant. Watching it refills the
 * stock and leads straight to the offer of a spin. The counts and grant times live in
 * moneymanager, where vip_wheel picks the pair.
 */
#include "bonusgames/roulette/video_spins.h"

#include <fmt/core.h>

#include "bonusgames/roulette/attendance_rules.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "shell/ads_manager.h"
#include "shell/server_request.h"

namespace {

constexpr int kSpinsPerVideo = 5;

int& StoredSpins(bool vip_wheel) {
    return vip_wheel ? moneymanager::RulletVIPAdCount : moneymanager::RulletAdCount;
}

DateTime& LastGrantTime(bool vip_wheel) {
    return vip_wheel ? moneymanager::RulletVIPAdTime : moneymanager::RulletAdTime;
}

void UseStoredSpin(ingameUI& ui, bool vip_wheel) {
    // The player may have moved on while the server was answering. The spin is then kept for later.
    const auto tab = vip_wheel ? ingameUI::MenuState::RulletVIP : ingameUI::MenuState::Rullet;
    if (ui.mState != tab || ui.IsRulletBusy()) return;

    --StoredSpins(vip_wheel);
    ui.isrullet_on = true;
    ui.StartRoutine(vip_wheel ? ui.RulletVIPResult() : ui.RulletResult());
}

/// `question` has a field for the number of stored spins.
void OfferStoredSpin(ingameUI& ui, bool vip_wheel, std::string_view question) {
    ui.SetJamUsePopup([&ui, vip_wheel] { UseStoredSpin(ui, vip_wheel); }, "",
                      fmt::format(fmt::runtime(question), StoredSpins(vip_wheel)), true);
}

void GrantSpins(ingameUI& ui, bool vip_wheel, DateTime server_time) {
    // This is the time the server gave before the video was offered. With a reply at 13:59 and a
    // video that ends at 14:01, the grant still counts for the hour of 13.
    LastGrantTime(vip_wheel) = server_time;
    // Sets rather than adds, as a video is asked for only when the count is below 1.
    StoredSpins(vip_wheel) = kSpinsPerVideo;
    OfferStoredSpin(ui, vip_wheel,
                    vip_wheel ? "이제 VIP 룰렛을 {}번 사용할 수 있습니다!\n지금 사용하시겠습니까?"
                              : "이제 룰렛을 {}번 사용할 수 있습니다!\n지금 사용하시겠습니까?");
}

void OfferVideo(ingameUI& ui, bool vip_wheel, DateTime server_time) {
    ui.SetPopup("");
    // The reward is set only now: a late reply must not take over a video that was started for something else.
    const auto play = [&ui, vip_wheel, server_time] {
        mAdsManager::ShowAds(ui.WhileAlive([&ui, vip_wheel, server_time] { GrantSpins(ui, vip_wheel, server_time); }));
    };
    ui.SetJamUsePopup(play, "", "지금 광고를 보고 룰렛을 사용할 수 있습니다!\n광고를 보시겠습니까?", true);
}

}  // namespace

void OnVideoSpinButton(ingameUI& ui, bool vip_wheel) {
    if (StoredSpins(vip_wheel) < 1) {
        ui.StartRoutine(ui.RequestRulletAD(vip_wheel));
        return;
    }
    OfferStoredSpin(ui, vip_wheel,
                    vip_wheel ? "광고 시청으로 얻은 VIP룰렛을 사용하시겠습니까?\n앞으로 {}번 사용할 수 있습니다."
                              : "광고 시청으로 얻은 룰렛을 사용하시겠습니까?\n앞으로 {}번 사용할 수 있습니다.");
}

Routine ingameUI::RequestRulletAD(bool _isVIP) {
    isTodayRullet_Requesting = true;
    SetPopup("처리중 입니다...");
    const ServerTime reply = co_await RequestServerTime(Asker::WithUserID, TickerLines::FromCodedReply);
    // Lowered before the reply is looked at, so that a failed request lowers it too.
    isTodayRullet_Requesting = false;

    // Whole hours are compared, not a span of sixty minutes: after a grant at 13:50, a request at
    // 13:55 is refused and one at 14:00 goes through.
    if (!reply.Succeeded()) {
        SetPopup(reply.FailureText());
    } else if (reply.now.WholeHour() == LastGrantTime(_isVIP).WholeHour()) {
        SetPopup(fmt::format("광고룰렛은 매시간 정각이 지나면 사용할 수 있습니다.\n마지막 룰렛 사용 시간 : {}",
                             SpinTimeText(LastGrantTime(_isVIP))));
    } else {
        OfferVideo(*this, _isVIP, reply.now);
    }
}
