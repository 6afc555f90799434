// The seven-day gift and the daily mission. Both follow the device's calendar.

#include "bonusgames/rewards/daily_rules.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "mainscreen/ingame_ui.h"
#include "shell/network_constant.h"
#include "social/nuvra_ui.h"

namespace {

using Page = ingameUI::MenuState;

constexpr int kGiftDays = kDailyGifts.size();
constexpr int kGiftPicture = 5;
constexpr std::string_view kNotDuringTheWar = "쩐의전쟁 진행중에는 사용할 수 없습니다.";

/// A refusal answers the page's button; at start-up it stays unsaid.
void TellOn(Page page, ingameUI& ui, std::string_view text) {
    if (ui.mState == page) ui.SetPopup(text);
}

// Days count from 1, hence day - 1 in the table. On day 3 a VIP gets 30 and then 150 gems, and the
// message shows 180; for others the bonus is 0.
void PayDailyGift(ingameUI& ui, int day) {
    const DailyGift& gift = kDailyGifts.at(day - 1);
    const int bonus = ui.IsVIPUser ? gift.vip_bonus : 0;
    ui.SetPopup(fmt::format(
        "매일매일 선물받자!\n{}일차 보상으로 {}잼을 받았습니다!\n{}\n\nVIP회원 보너스로 {}잼 추가!!", day, gift.gems,
        day < kGiftDays ? "내일의 보상도 꼭 받아가세요!" : "모든 출석 보상을 받았습니다!", bonus));
    ui.SetMessage(fmt::format("잼 {}개 획득!!", gift.gems + bonus), ingameUI::GetMenu3Icon(kGiftPicture));
    moneymanager::AddJam(std::to_string(gift.gems));
    moneymanager::AddJam(std::to_string(bonus));
    NuvraUI::UpdateSaveData(true);
}

// DailyGiftLevel is the number of gifts already received, or -1 before a run has begun. Missed
// days do not reset it: the next gift is due on any date other than that of the last one.
void ClaimDailyGift(ingameUI& ui, DateTime now) {
    int& received = moneymanager::DailyGiftLevel;
    if (received >= kGiftDays) {
        return TellOn(Page::DailyGift, ui, "이미 모든 보상을 받으셨습니다!\n다음 기회를 기대해주세요!");
    }
    // At -1 the date is not consulted, so a run that has just been reset can begin even if a gift
    // was received today.
    if (received != -1 && moneymanager::LastNoticeTime.Date() == now.Date()) {
        return TellOn(Page::DailyGift, ui, "오늘 보상을 이미 받으셨습니다.\n내일의 보상을 기다려주세요!");
    }
    // Turns both -1 and 0 into day 1, and 4 into day 5.
    received = std::max(received, 0) + 1;
    moneymanager::LastNoticeTime = now;
    ui.mState = Page::DailyGift;
    PayDailyGift(ui, received);
}

std::string MissionGems() {
    // Widened before the multiplication, which an int could overflow at very high levels. Level 3
    // gives "150".
    return std::to_string(std::int64_t{moneymanager::DailyMissionLevel} * kMissionGemsPerLevel);
}

/// Brings the mission's record up to date. False when today's mission has begun already.
bool BeginMissionDay(DateTime now) {
    int& level = moneymanager::DailyMissionLevel;
    int& fevers = moneymanager::DailyMissionCompleteCount;
    DateTime& began = moneymanager::LastMissionTime;
    // Reached on the first mission and after the season's end has set -1. It also restarts the
    // gift run. With the fevers at zero, an old start date cannot carry a streak over, so the
    // level stays 1 below.
    if (level <= 0) {
        level = 1;
        fevers = 0;
        moneymanager::DailyGiftLevel = -1;
    }
    if (began != DateTime::Min()) {
        if (began.Date() == now.Date()) return false;
        // Must come before the fevers are zeroed and the start time is replaced, since it judges
        // the previous mission by both.
        if (MissionStreakHolds(began, fevers, now)) {
            CountUp(level);
            Log::Line("mission level continue");
        } else {
            level = 1;
            Log::Line("mission level reset");
        }
        fevers = 0;
    }
    began = now;
    return true;
}

void CheckMission(ingameUI& ui, DateTime now) {
    ui.SetPopup("");
    switch (MissionSeasonAt(now)) {
        case MissionSeason::NotYet: return TellOn(Page::DailyMission, ui, "아직 이벤트가 시작되지않았습니다!");
        case MissionSeason::Over:
            // Both this and _isEventEnd stop CountMissionFever from counting.
            moneymanager::DailyMissionLevel = -1;
            ui._isEventEnd = true;
            return TellOn(Page::DailyMission, ui, "이벤트가 종료되었습니다!");
        case MissionSeason::Running:
            // A mission already begun today leaves the page and the popup alone, so repeated
            // checks on one day announce it once.
            if (!BeginMissionDay(now)) return;
            ui.mState = Page::DailyMission;
            return ui.SetPopup(
                fmt::format("매일매일 미션보상 {}일차 미션 시작!\n피버를 {}번 달성하고 {}잼을 받아가세요!",
                            moneymanager::DailyMissionLevel, kMissionFevers, MissionGems()));
    }
}

}  // namespace

Routine ingameUI::RequestDailyGiftDate() {
    if (NetworkConstant::isRankWarScene()) {
        SetPopup(kNotDuringTheWar);
    } else {
        ClaimDailyGift(*this, Clock::Now());
    }
    co_await NextFrame();
}

Routine ingameUI::RequestDailyMissionDate() {
    Log::Line("RequestDailyMissionDate start");
    if (NetworkConstant::isRankWarScene()) {
        Log::Line(kNotDuringTheWar);
        SetPopup(kNotDuringTheWar);
    } else {
        CheckMission(*this, Clock::Now());
    }
    co_await NextFrame();
}

void ingameUI::CountMissionFever() {
    int& fevers = moneymanager::DailyMissionCompleteCount;
    // Once the count has reached the goal nothing more is counted, so the reward is paid once, on
    // the fifth fever. BeginMissionDay zeroes the count for the next mission.
    if (_isEventEnd || moneymanager::DailyMissionLevel < 0 || fevers >= kMissionFevers) return;
    if (++fevers < kMissionFevers) return;
    moneymanager::AddJam(MissionGems());
    SetPopup(fmt::format("미션 달성!\n{}일 연속 미션 달성 보상으로 {}잼이 지급됩니다!", moneymanager::DailyMissionLevel,
                         MissionGems()));
}
