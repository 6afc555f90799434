/*
 * Pays the bank account back, either after a question or through the stock draw. RequeestWidthdraw
 * picks the path from the account's state, and UpdateMessageView acts on the answer. Questions and
 * results use one message view, so isWidthdraw and isGambleEnd tell what its OK button means;
 * CloseMessageView clears both. StartGamble draws, pays out at once and then shows the result.
 */
#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "bonusgames/bank/bank.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "shell/analytics_manager.h"
#include "shell/ingame_message_ui.h"
#include "shell/notifications.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr float kGambleSuspenseSeconds = 0.5f;
constexpr double kGambleCoolDownSeconds = 10;

}  // namespace

void Bank::RequeestWidthdraw() {
    const Money principal = moneymanager::bank_money;
    const DateTime deposited = moneymanager::bank_deposit_time;
    // An account without a deposit, or with one too small to earn a whole won at 1 percent, is
    // paid as it stands, without a question.
    if (deposited == DateTime::Min() || principal < kLeastDeposit) {
        Widthdraw_Money = principal;
        return PayWithdrawal();
    }

    const int interest_class = moneymanager::GetInterestRate();
    if (interest_class == kStockDeposit.interest_class) {
        // The app was closed between the deposit and its draw.
        StartRoutine(StartGamble());
        return;
    }

    const DateTime now = Clock::Now();
    const Accrual accrual = AccrueUntil(now, InterestBonus());
    isWidthdraw = true;
    // The quoted amount is kept, so the player gets the sum in the question even if another period
    // ends while it is open.
    Widthdraw_Money = accrual.total;
    WidthdrawView.ShowQuestion(
        fmt::format("입금일 : {}\n경과시간 : {}\n입금 원금 : {}\n출금시 이자 수익 : {}{}\n"
                    "!!- 이자수익은 원금의 {}배보다\n클 수 없습니다! -!!\n"
                    "출금시 획득 금액 : {}\n\n지금 출금하시겠습니까?",
                    deposited.Format(kDepositTimePattern), FormatTimeSpan(now.Ticks() - deposited.Ticks()),
                    principal.ToWon(), (accrual.total - principal).ToWon(), accrual.capped_at ? "(최대치!)" : "",
                    interest_class == kVipDeposit.interest_class ? 5 : 1, accrual.total.ToWon()));
}

void Bank::UpdateMessageView() {
    if (WidthdrawView.WidthdrawOKButton.isDown()) {
        if (isWidthdraw) {
            // The interest is worked out before PayWithdrawal, while bank_money still holds the
            // principal.
            AbilityManager::OnInterest(Widthdraw_Money - moneymanager::bank_money);
            PayWithdrawal();
        } else if (isGambleEnd) {
            // Holds the end of the cool-down, not the time of the gamble: a result confirmed at
            // 100 s gives 110.
            LastGamebelTime = Time::RealNow() + kGambleCoolDownSeconds;
        }
        CloseMessageView();
    } else if (WidthdrawView.WidthdrawCancleButton.isDown()) {
        CloseMessageView();
        AbilityManager::OnWidthdrawCancle();
    }
}

void Bank::CloseMessageView() {
    WidthdrawView.active = false;
    isWidthdraw = false;
    isGambleEnd = false;
}

void Bank::PayWithdrawal() {
    moneymanager::Withdraw(Widthdraw_Money);
    UI->SetMessage("출금 완료!");
    SetInfoLabel();
    moneymanager::SaveDate();
    RankWarInfoManager::SaveData();
    CancelNotification(AnalyticsManager::PushID_Bank);
}

Routine Bank::StartGamble() {
    WidthdrawView.ShowWaitText();
    co_await NextFrame();
    // Nothing is drawn or paid until the pause is over, so the account keeps the stock class by
    // which RequeestWidthdraw knows an open draw.
    co_await Seconds(kGambleSuspenseSeconds);

    const StockBand& band = StockBandFor(Random::Between(0.f, 100.f));
    const std::string_view headline =
        band.factor > 1 ? GetGambleResultMessagePositive() : GetGambleResultMessageNegative();
    const Money invested = moneymanager::bank_money;
    const Money returned = invested * band.factor;
    // Losses do not reduce the day's total. From 10,000 won a factor of 5 returns 50,000 and adds
    // 40,000; a factor of 0.9 returns 9,000 and adds nothing.
    if (returned > invested) RankWarInfoManager::Today_GetMoney.AddMoney(returned - invested);
    moneymanager::Withdraw(returned);
    NuvraUI::UpdateSaveData(true);

    SetInfoLabel();
    isGambleEnd = true;
    // The deposit's message would still be floating over the result.
    UI->message->ClearUI();
    WidthdrawView.ShowNotice(
        fmt::format("{}\n{}\n\n투자 원금 : {}\n환금된 금액 : {}\n\n출금되었습니다. 총액을 확인하세요.", headline,
                    band.line, invested.ToWon(), returned.ToWon()));
}
