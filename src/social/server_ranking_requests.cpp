/*
 * Asks the server for rankings and stores what comes back in the Ranking that a tab draws. A
 * refresh passes MayRequest, drops the old list, puts up a waiting message and posts; a reply then
 * ends in TakeRanking. The flag isRankLoading is shared by the rankings, so one request blocks the
 * others until it is cleared.
 */
#include <fmt/core.h>

#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "shell/analytics_manager.h"
#include "shell/network_constant.h"
#include "shell/network_handler.h"
#include "social/nuvra_ui.h"
#include "social/rank_texts.h"

namespace {

constexpr double kSecondsBetweenRequests = 60;

}  // namespace

int NuvraUI::Ranking::Countdown() const {
    // The cast drops the fraction, so 12.9 seconds left give 12 and 0.7 give 0. MayRequest
    // compares the exact times and still refuses during that last fraction.
    const double left = RefreshTimer.AddSeconds(kSecondsBetweenRequests).SecondsSince(Clock::Now());
    return left > 0 ? static_cast<int>(std::fmod(left, 60)) : 0;
}

bool NuvraUI::MayRequest(DateTime last_reply) const {
    return !isRankLoading && Clock::Now() >= last_reply.AddSeconds(kSecondsBetweenRequests);
}

void NuvraUI::PostRankRequest(const RequestBody& body, std::function<void(const ServerReply&)> on_reply,
                              std::function<void()> on_failure) {
    isRankLoading = true;
    NetworkHandler::self->PostEncrypted(body, WhileAlive([this, on_reply, on_failure](const ServerReply& reply) {
                                            // Cleared before either callback, so that one of them
                                            // could start the next request. Only an unreachable
                                            // server counts as a failure here: a reply with an
                                            // error goes to `on_reply`, which has to check it.
                                            isRankLoading = false;
                                            if (reply.status == ServerReply::Status::Unreachable) return on_failure();
                                            on_reply(reply);
                                        }));
}

void NuvraUI::RefreshMoneyRank() {
    if (!MayRequest(RankMoney.RefreshTimer)) return;
    // Without a list the tab shows the message in place of the old rows.
    RankMoney.List.reset();
    RankMoney.Message = kFetchingText;
    PostRankRequest(RequestBody("protocolScoreRankR")
                        .WithUserID()
                        .With("nickname", NetworkConstant::GetUserNickname())
                        .With("pictureURL", "TEST_URL")
                        .With("score", moneymanager::GetScore())
                        .With("item1", moneymanager::GetMaxItem1())
                        .With("item2", moneymanager::GetMaxItem2()),
                    std::bind_front(&NuvraUI::onRequestRankMoneySuccess, this),
                    std::bind_front(&NuvraUI::onRequestRankMoneyFail, this));
}

bool NuvraUI::TakeRanking(Ranking& ranking, const ServerReply& reply, std::string_view list_key) {
    isRankLoading = false;
    // A refused reply starts the wait too, whereas FailRanking leaves the timer alone, so a failed
    // fetch adds no new wait.
    ranking.RefreshTimer = Clock::Now();
    if (!reply.Succeeded()) {
        ranking.Message = fmt::format("정보를 가져오는 중 문제가 발견되었습니다.\nResult : {} / {}",
                                      reply[NetworkConstant::KEY_RESULT_CODE].Text(), reply.ResultMessage());
        return false;
    }
    ranking.List = reply[list_key].Items();
    ranking.Message.clear();
    return true;
}

void NuvraUI::FailRanking(Ranking& ranking) {
    isRankLoading = false;
    ranking.Message = kFetchFailedText;
}

void NuvraUI::onRequestRankSucess(const ServerReply& reply) {
    if (TakeRanking(RankTotal, reply, "scoreRankList")) AnalyticsManager::onRequestRank();
}

void NuvraUI::onRequestDonateRankSucess(const ServerReply& reply) {
    if (TakeRanking(RankDonate, reply, "donateRankList")) AnalyticsManager::onRequestDonateRank();
}
