/*
 * Sends the social screen's ranking-war requests and puts the replies into the fields that it
 * draws from. The requests for scores, results and history share PostWarRequest, which shows the
 * waiting popup, stamps the refresh timer and passes the reply to a function of the caller. The
 * two-team war keeps today's and the previous reply side by side, and ShowWarTeams switches the
 * view between them. Replies of the hourly war also carry the server's time, from which the
 * scoring item is chosen.
 */
#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "shell/play_info_manager.h"
#include "shell/server_request.h"
#include "social/nuvra_ui.h"
#include "social/rank_texts.h"
#include "social/rank_war_info_manager.h"

namespace {

// The numbering wraps after this period: 24 is followed by 1.
constexpr int kLastPeriod = 24;

void TakeScoringItem(const ServerReply& reply) {
    const std::string text = reply["currentTimeAtServer"].Text();
    double seconds = 0;
    const bool parsed = std::from_chars(text.data(), text.data() + text.size(), seconds).ec == std::errc{};
    // std::from_chars also accepts "inf" and "nan", which cannot be turned into an hour. An
    // unusable time leaves the current item in place.
    if (parsed && std::isfinite(seconds)) NuvraUI::SetRankWarScoreState(seconds);
}

void LogReply(const ServerReply& reply) {
    // The precision cuts the logged text at 10000.
    Log::Write("{:.10000}", reply.text);
}

int NumberOrUnknown(const JsonValue& value) {
    // With -1 a missing number stays distinct from a real 0.
    return value.ToInt().value_or(-1);
}

std::string FailureText(const ServerReply& reply) {
    return reply.FailureText(kFetchFailedText, kFetchFailedText);
}

}  // namespace

// The war of hourly items.

void NuvraUI::PostWarRequest(std::string_view operation, DateTime& timer,
                             std::function<void(const ServerReply&)> take) {
    // The timer is captured by reference and written when the reply arrives, so callers must pass
    // one that lives that long, such as a member of this object.
    const auto on_reply = [this, &timer, take](const ServerReply& reply) {
        LogReply(reply);
        // A refused request returns before the timer is stamped and before the caller's function
        // sees the reply.
        if (!reply.Succeeded()) return UI->SetPopup(FailureText(reply));
        UI->SetPopup("");
        timer = Clock::Now();
        take(reply);
        TakeScoringItem(reply);
    };
    UI->SetPopup(ingameUI::Popup_str_Wait);
    PostRankRequest(RequestBody(operation).WithUserID(), on_reply, [this] { UI->SetPopup(kFetchFailedText); });
}

void NuvraUI::RequestWarRankGetScore() {
    if (!MayRequest(RankWarRefreshTimer)) return;
    // Dropped before sending, so that the old scores are not taken for the new ones; a reply
    // without rows later gives a list that is present but empty.
    RankWarNow.ScoreList.reset();
    RankWarBefore.ScoreList.reset();
    PostWarRequest("protocolMoneyWarRankR", RankWarRefreshTimer, std::bind_front(&NuvraUI::TakeWarScores, this));
}

void NuvraUI::TakeWarScores(const ServerReply& reply) {
    // Both periods come in one reply and differ only in the suffix of their keys, as in
    // "moneyWarRankList" and "moneyWarRankListPre".
    const auto take = [&reply](WarPeriod& period, const std::string& suffix) {
        period.ScoreList = reply["moneyWarRankList" + suffix].Items();
        period.MyRank = NumberOrUnknown(reply["myWarRank" + suffix]);
        period.Participants = NumberOrUnknown(reply["moneyWarRankSumScore" + suffix]);
    };
    take(RankWarNow, "");
    take(RankWarBefore, "Pre");
}

void NuvraUI::RequestWarRankGetResult() {
    if (!MayRequest(RankWarResultRefreshTimer)) return;
    RankWarResultList.reset();
    PostWarRequest("protocolMoneyWarRankResultR", RankWarResultRefreshTimer, [this](const ServerReply& reply) {
        RankWarResultList = reply["moneyWarRankResultList"].Items();
        RankWarResultMyScore = NumberOrUnknown(reply["myWarRankScore"]);
    });
}

void NuvraUI::RequestWarRankHistory() {
    if (!MayRequest(RankWarHistoryTimer)) return;
    RankWarHistoryList.reset();
    // These texts are derived from the history list, so they are cleared along with it. They stay
    // empty if the new list has no rows or its last period is not a number.
    RankWarBefore.Title = RankWarNow.Title = RankWarNowCount = "";
    PostWarRequest("protocolMoneyWarRankHistoryR", RankWarHistoryTimer, [this](const ServerReply& reply) {
        RankWarHistoryList = reply["moneyWarRankHistoryList"].Items();
        if (RankWarHistoryList->empty()) return;
        const std::string last = RankWarHistoryList->back()["moneyWarCount"].Text();
        // Takes the number in front of the counter word: "7회" gives 7, and the running period
        // becomes "8회차". Without that word find gives npos and the whole text is parsed.
        const std::optional<int> period = ParseInteger(last.substr(0, last.find("회")));
        if (!period) return;
        RankWarBefore.Title = last + " 결과";
        RankWarNowCount = fmt::format("{}회차", *period >= kLastPeriod ? 1 : *period + 1);
        RankWarNow.Title = RankWarNowCount + " 점수";
    });
}

void NuvraUI::RequestWarRankAvailable() {
    if (isRankLoading) return;
    const auto on_reply = [this](const ServerReply& reply) {
        UI->SetPopup(reply.json.IsObject() ? "" : kFetchFailedText);
        TakeScoringItem(reply);
    };
    UI->SetPopup(ingameUI::Popup_str_Wait);
    PostRankRequest(
        RequestBody("protocolIsAvailableMoneyWarRankR").With("moneyWarCount", RankWarInfoManager::MoneyWarCount),
        on_reply, [this] { UI->SetPopup(kFetchFailedText); });
}

void NuvraUI::onRequestWarRankPostScoreSuccess(const ServerReply& reply) {
    isRankLoading = false;
    LogReply(reply);
    const JsonValue period = reply["moneyWarCount"];
    // A changed period id means that another war has begun, so the allowances and single counters
    // start over. This comes before the success check and so happens for a refused score too.
    if (period.Exists() && period.Text() != RankWarInfoManager::MoneyWarCount) {
        PlayInfoManager::RefillAllowances();
        RankWarInfoManager::SetZeroSingle();
        RankWarInfoManager::MoneyWarCount = period.Text();
    }
    if (!reply.Succeeded()) return UI->SetPopup(FailureText(reply));

    TakeWarScores(reply);
    UI->SetPopup(
        fmt::format("현재항목 : {}\n현재점수 : {}\n점수가 등록되었습니다.", GetRankWarScoreName(), GetRankWarScore()));
    Builder::Instance->RankWarPostScoreTimer = Clock::Now();
    mWarState = RankWarState::Score;
    // Comes after the popup text is built, because it may switch the item whose name and score
    // that text shows.
    TakeScoringItem(reply);
}

void NuvraUI::onRequestWarRankPostScoreFail() {
    isRankLoading = false;
    UI->SetPopup("점수 등록에 실패하였습니다.");
}

// The war of two teams.

void NuvraUI::RequestBeforeWarRankTeam() {
    if (isRankLoading) return;
    // Once the previous war has been fetched, this call only toggles the view and sends nothing.
    // It returns to today's war if the previous one is on show and today's is there.
    if (RankWarBeforeInfo.Exists()) {
        const bool back_to_today = isRankWarShowBefore() && RankWarTodayInfo.Exists();
        return ShowWarTeams(back_to_today ? &RankWarTodayInfo : &RankWarBeforeInfo);
    }
    ShowWarTeams(nullptr);
    RankWarMessage = kFetchingText;
    PostRankRequest(
        RequestBody("protocolPreWarRankR").WithUserID(),
        [this](const ServerReply& reply) { TakeWarTeams(RankWarBeforeInfo, reply); },
        [this] { RankWarPopupMessage = kFetchFailedText; });
}

void NuvraUI::onRequestWarRankTeamSucess(const ServerReply& reply) {
    isRankLoading = false;
    TakeWarTeams(RankWarTodayInfo, reply);
    if (reply.Succeeded()) RankWarTeamRefreshTimer = Clock::Now();
    UpdateSaveData(true);
}

void NuvraUI::RefreshWarRankTeam() {
    // Within the delay the stored reply is shown again; after it this call changes nothing.
    if (Clock::Now() < RankWarTeamRefreshTimer.AddSeconds(GetRankWarRefreshDelay())) ShowWarTeams(&RankWarTodayInfo);
}

void NuvraUI::TakeWarTeams(JsonValue& info, const ServerReply& reply) {
    LogReply(reply);
    // Stored first, because ShowWarTeams keeps a pointer to it and not to the reply.
    info = reply.json;
    ShowWarTeams(&info);
    RankWarPopupMessage = reply.Succeeded() ? "" : FailureText(reply);
    if (reply.Succeeded()) RankWarMessage.clear();
}

// The pointer is kept after the call, so it must refer to a lasting member. Null empties the view.
void NuvraUI::ShowWarTeams(const JsonValue* info) {
    RankWarTotalInfo = info;
    RankWarSubList.reset();
    // The totals may come as a text that holds JSON.
    const JsonValue totals = info ? (*info)["rankTotal"] : JsonValue();
    RankWarInfoList = totals.Text().empty() ? totals : JsonValue::Parse(totals.Text());
}
