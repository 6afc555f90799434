/*
 * Takes the player from choosing a kind of deposit to money in the bank. OpenDepositCheck shows
 * the terms, and UpdateDepositCheck polls the dialog's buttons, which lead to RequestDeposit
 * directly, after a gem check or through a video. That routine waits for the server's time before
 * it touches the account, so the wallet can change meanwhile. A stock deposit goes on to its draw
 * at once; the other kinds may get a notification for the moment their interest reaches the cap.
 */
#include "bonusgames/bank/bank.h"
#include "economy/moneymanager.h"
#include "engine/log.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "shell/ads_manager.h"
#include "shell/analytics_manager.h"
#include "shell/notifications.h"
#include "shell/server_request.h"

namespace {

void ReportDeposit(DepositKind kind) {
    switch (kind) {
        case DepositKind::Normal: return AnalyticsManager::onUseBank();
        case DepositKind::VIP: return AnalyticsManager::onUseVIPBank();
        case DepositKind::Stock: return AnalyticsManager::onUseStockBank();
    }
}

}  // namespace

void Bank::OpenDepositCheck(DepositKind kind) {
    if (moneymanager::GetMoney() < kLeastDeposit) return Refuse("입금은 최소 100원 이상 가능합니다.");
    DepositCheckView.Show(kind, TermsText(kind));
}

std::string Bank::TermsText(DepositKind kind) const {
    // The text quotes the whole wallet as the dialog opens; RequestDeposit reads the wallet again
    // when a button is pressed.
    const std::string wallet = moneymanager::GetMoney().ToWon();
    if (kind == DepositKind::Stock) {
        return fmt::format(
            "주식투자\n인생 한방!! 수익변동이 큰 투자입니다.\n\n"
            "!!- 최대손해 : 원금의 20% -!!\n!!- 최대수익 : 원금의 1000배!! -!!\n"
            "!!- 곧바로 결과가 나오며 취소할 수 없습니다 -!!\n\n"
            "투자액 : {}\n주식투자에는 잼 30개가 소모됩니다.\n투자하시겠습니까?",
            wallet);
    }

    // The interest class serves as the percentage shown per period: 1 for Normal and 2 for VIP.
    // Stock has returned above, because its class of -1 is a marker and not a rate.
    const std::string rate = PercentText(static_cast<float>(TermsOf(kind).interest_class));
    if (kind == DepositKind::Normal) {
        return fmt::format(
            "일반입금\n가장 일반적인 입금방법입니다.\n\n"
            "이자수익 : {}분마다 {}%\n최대수익 : 입금 원금만큼\n\n"
            "입금액 : {}\n입금하시겠습니까?",
            MinutesText(), rate, wallet);
    }

    const std::string bonus =
        fmt::format("\n( + VIP {} 레벨 보너스 {}% )", UI->GetVIP_Level(), PercentText(UI->GetBankInterestBonus()));
    // The stated maximum is profit without the principal, one less than the cap multiplier: a cap
    // of 6 on 1,000 won allows 6,000 in the account, 5,000 of it interest.
    return fmt::format(
        "VIP입금\n일반입금보다 더 많은 수익을\n얻을 수 있습니다.\n\n"
        "이자수익 : {}분마다 {}%{}\n최대수익 : 원금의 5배\n\n"
        "입금액 : {}\n입금에 잼 10개가 소모됩니다.\n입금하시겠습니까?",
        MinutesText(), rate, UI->IsVIPUser ? bonus : "", wallet);
}

void Bank::UpdateDepositCheck() {
    using enum DepositKind;
    BankDepositCheckView& view = DepositCheckView;
    if (view.DepositNormalButton.isDown()) StartRoutine(RequestDeposit(Normal, false, false));
    if (view.DepositNormalHalfButton.isDown()) StartRoutine(RequestDeposit(Normal, false, true));
    if (view.DepositVIPButton.isDown()) DepositForGems(VIP);
    if (view.DepositVIPHalfButton.isDown()) OfferVideoDeposit(VIP);
    if (view.DepositGambleButton.isDown()) DepositForGems(Stock);
    if (view.DepositGambleHalfButton.isDown()) OfferVideoDeposit(Stock);
    if (view.DepositCheckCancelButton.isDown()) view.active = false;
}

void Bank::DepositForGems(DepositKind kind) {
    if (!moneymanager::HasJam(TermsOf(kind).gems)) return Refuse(kShortOfGems);
    StartRoutine(RequestDeposit(kind, true, false));
}

void Bank::OfferVideoDeposit(DepositKind kind) {
    const auto play_video = [this, kind] {
        mAdsManager::ShowAds(WhileAlive([this, kind] { StartRoutine(RequestDeposit(kind, false, false)); }));
    };
    const char* question = kind == DepositKind::Stock ? "광고 시청으로 잼 소모 없이 전액 투자합니다."
                                                      : "광고 시청으로 잼 소모 없이 전액 입금합니다.";
    UI->SetJamUsePopup(play_video, "", question, true);
}

Routine Bank::RequestDeposit(DepositKind kind, bool _isUseJma, bool _isHalf) {
    // The amount is fixed before the wait. Half of a 10,000 won wallet stays 5,000, whatever is
    // earned until the reply comes.
    const Money Deposit_Money = _isHalf ? moneymanager::GetMoney() * 0.5f : moneymanager::GetMoney();
    DepositCheckView.active = false;
    WidthdrawView.ShowWaitText();

    const ServerTime reply = co_await RequestServerTime(Asker::Anonymous);
    if (reply.status == ServerReply::Status::Unreachable) {
        Log::Write("on bank date check Error: {}", reply.error);
        co_return WidthdrawView.ShowNotice("서버 접속에 실패하였습니다.\n네트워크 상태를 확인해주세요.");
    }
    if (!reply.Succeeded()) co_return WidthdrawView.ShowNotice("서버 응답이 불량합니다..\n" + reply.ResultMessage());

    Log::Write("on bank date check Result: {}", reply.text);
    CloseMessageView();
    ShowDepositView(false);
    // The wallet may have shrunk during the wait. Then nothing is deposited and no gems are taken.
    if (moneymanager::GetMoney() < Deposit_Money) co_return;

    moneymanager::DepositMoney(Deposit_Money, TermsOf(kind).cap_multiplier, reply.now);
    if (_isUseJma) moneymanager::SubJam(TermsOf(kind).gems);
    moneymanager::SaveDate();
    UI->SetMessage("입금 완료!");
    ReportDeposit(kind);
    SetInfoLabel();

    if (kind == DepositKind::Stock) {
        co_await StartGamble();
    } else {
        ScheduleCapNotice(reply.now);
    }
}

void Bank::ScheduleCapNotice(DateTime server_now) const {
    // Runs the account forward without a time limit, so the loop ends at the cap or at a period
    // that pays nothing, which gives no notification. It reads the account that DepositMoney has
    // just filled and must come after it.
    const std::optional<DateTime> full = AccrueUntil(DateTime::Max(), InterestBonus()).capped_at;
    if (!full) return;
    ScheduleNotification(AnalyticsManager::PushID_Bank, "은행 이자가 최대치에 도달했습니다!", HoldUntilMorning(*full),
                         server_now);
}
