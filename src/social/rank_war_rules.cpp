/*
 * Decides which of six items scores in the current hour of the war and reads that item's score
 * from the counters of RankWarInfoManager. SetRankWarScoreState picks the item from the server's
 * time, and the name and score getters then look it up through CurrentItem. The timer label and
 * the refresh delay are worked out here as well.
 */
#include <fmt/core.h>

#include <array>

#include "engine/clock.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

using Counters = RankWarInfoManager;

constexpr int kKoreanHoursAhead = 9;
constexpr int kVipRefreshSeconds = 60;
constexpr int kRefreshSeconds = 90;

struct ScoringItem {
    std::string_view name;
    long long (*score)();
};

long long Floors(int levels) {
    return Builder::FloorsOf(levels);
}

long long Digits(Money product) {
    // Scores the length of the product, not its value.
    return product.length();
}

/// They take turns by the hour.
constexpr std::array kItems{
    ScoringItem{"증축", [] { return Floors(Counters::Today_BuildCount2); }},
    ScoringItem{"업다운", [] { return Digits(Counters::Today_Minigame1); }},
    ScoringItem{"머니스톱", [] { return Digits(Counters::Today_Minigame2); }},
    ScoringItem{"건물쌓기게임", [] { return Floors(Counters::Today_Minigame3); }},
    ScoringItem{"초끄기", [] { return Digits(Counters::Today_Minigame4); }},
    ScoringItem{"숫자야구", [] { return Floors(Counters::Today_Minigame6); }},
};
constexpr ScoringItem kNoItem{"항목없음", [] { return 0LL; }};

const ScoringItem& CurrentItem() {
    // A negative state turns into a huge index, so one comparison covers both ends of the range.
    const auto index = static_cast<std::size_t>(NuvraUI::RankWarScoreState);
    return index < kItems.size() ? kItems[index] : kNoItem;
}

std::string TimeLeftText(DateTime end) {
    if (end == DateTime::Min()) return "정보없음";
    if (Clock::Now() > end) return "종료";
    const auto seconds = static_cast<long long>(end.SecondsSince(Clock::Now()));
    // 754 seconds are shown as "12:34".
    return fmt::format("{:02}:{:02}", seconds / 60 % 60, seconds % 60);
}

}  // namespace

std::string NuvraUI::GetRankWarTimerLabel() const {
    return fmt::format("쩐의전쟁 {} 남은 시간 : {}", RankWarNowCount.empty() ? "현재회차" : RankWarNowCount,
                       TimeLeftText(RankWarTimer));
}

void NuvraUI::SetRankWarScoreState(double server_time) {
    // Starting the epoch at 9 o'clock makes the hour Korean without a time zone lookup. A server
    // time of 18000 is 5 o'clock UTC and 14 in Korea, and 14 % 6 picks item 2, "머니스톱".
    const DateTime in_korea = DateTime::FromParts({1970, 1, 1, kKoreanHoursAhead})->AddSeconds(server_time);
    RankWarScoreState = in_korea.ToParts().hour % static_cast<int>(kItems.size());
}

std::string_view NuvraUI::GetRankWarScoreName() {
    return CurrentItem().name;
}

long long NuvraUI::GetRankWarScore() {
    return CurrentItem().score();
}

int NuvraUI::GetRankWarRefreshDelay() const {
    // In seconds; RefreshWarRankTeam adds it to the time of the last successful reply.
    return UI->IsVIPUser ? kVipRefreshSeconds : kRefreshSeconds;
}
