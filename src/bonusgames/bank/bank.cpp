/*
 * Runs the bank's panel: its tab, the choice of the view that gets the input, and the texts about
 * the account, which are read from moneymanager. While the panel is shown, Update passes each
 * frame to one view, an open dialog before the page beneath it. The deposit page renews its texts
 * whenever it is updated, but those of the standard page come from SetInfoLabel and stay until it
 * is called again.
 */
#include "bonusgames/bank/bank.h"

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/moneyapear.h"
#include "shell/network_constant.h"

namespace {

constexpr float kInterestSeconds = 1800;
constexpr float kRankWarInterestSeconds = 300;

std::string DepositTimeText() {
    // The earliest DateTime marks an account without a deposit. It is tested first, so that it
    // never gets formatted as a date.
    if (moneymanager::bank_deposit_time == DateTime::Min()) return "입금액 없음";
    if (moneymanager::isBankMax()) return "이자 수익 한도 초과";
    return moneymanager::bank_deposit_time.Format(kDepositTimePattern);
}

}  // namespace

void Bank::Load() {
    // The other methods use `UI` without a null check, so `ingameUI::Instance` must be set before
    // this runs.
    UI = ingameUI::Instance;
}

void Bank::Update() {
    if (panel_.TabTapped()) {
        if (!isShow && !UI->isOnMenu()) {
            // An open dialog has to be closed before the tab can close the panel.
            SetMenu(true);
        } else if (!WidthdrawView.active && !DepositCheckView.active) {
            SetMenu(false);
        }
    }
    // This comes before the test of `isShow`, so a closed panel can still slide away while its
    // views already get no input.
    panel_.Slide(isShow);
    if (!isShow) return;

    // The page beneath a dialog may still be active, so the dialogs are tested first and keep the
    // input from it.
    if (WidthdrawView.active) {
        UpdateMessageView();
    } else if (DepositCheckView.active) {
        UpdateDepositCheck();
    } else if (StandardView.active) {
        UpdateStandardView();
    } else {
        UpdateDepositView();
    }
}

void Bank::SetMenu(bool show) {
    if (WidthdrawView.IsWaiting()) return;
    moneyapear::Instance->ClearPlusMoney();
    CloseMessageView();
    DepositCheckView.active = false;
    if (show) SetInfoLabel();
    isShow = show;
}

float Bank::GetInterestSeconds() {
    return NetworkConstant::isRankWarScene() ? kRankWarInterestSeconds : kInterestSeconds;
}

void Bank::UpdateStandardView() {
    const bool is_empty = moneymanager::bank_money.IsZero();
    // SetInfoLabel only greys this button, which still reports presses, so the balance is tested
    // here too. An account holds one deposit at a time: it is either empty and takes one, or
    // filled and can be withdrawn.
    if (StandardView.ShowDepositButton.isDown()) {
        if (!is_empty) return Refuse("입금중에는 다시 입금할 수 없습니다.");
        ShowDepositView(true);
    } else if (StandardView.WidthdrawButton.isDown()) {
        if (is_empty) return Refuse("입금한 돈이 없습니다.");
        RequeestWidthdraw();
    }
}

void Bank::UpdateDepositView() {
    // Read once, so that the button's input, colour and text agree within a frame.
    const bool cooling_down = GambelDelay() > 0;
    if (DepositView.ToDepositNormalButton.isDown()) OpenDepositCheck(DepositKind::Normal);
    if (DepositView.ToDepositVIPButton.isDown()) OpenDepositCheck(DepositKind::VIP);
    if (!cooling_down && DepositView.ToDepositGambleButton.isDown()) OpenDepositCheck(DepositKind::Stock);
    if (DepositView.DepositCancleButton.isDown()) ShowDepositView(false);

    DepositView.Input_Money.text = moneymanager::GetMoney().ToWon();
    DepositView.ToDepositGambleButton.color = cooling_down ? kUnavailable : ScreenPicture::kNeutral;
    DepositView.ToDepositGambleCountLabel.text =
        cooling_down ? "앞으로 : " + FormatNumber(GambelDelay(), "0") : "주식투자";
}

void Bank::ShowDepositView(bool show) {
    StandardView.active = !show;
    DepositView.active = show;
    // Fills the texts before the page is first drawn. UpdateDepositView may call this method in
    // turn, but only with false, so the two can't loop.
    if (show) UpdateDepositView();
}

void Bank::SetInfoLabel() {
    // The class number doubles as the base rate in percent: class 2 with an achievement factor of
    // 1.5 reads 3.00.
    const int interest_class = moneymanager::GetInterestRate();
    std::string rate = PercentText(static_cast<float>(interest_class));
    // The VIP bonus is shown apart from the base rate, as in `3.00(+0.75)`, and the format below
    // puts one `%` after both.
    if (UI->IsVIPUser && interest_class == kVipDeposit.interest_class) {
        rate += fmt::format("(+{})", PercentText(InterestBonus()));
    }

    StandardView.BankMoney.text = "￦ " + moneymanager::bank_money.ToWon();
    StandardView.Next_Intrest.text = interest_class == kStockDeposit.interest_class
                                         ? "주식 시세 예측 불가!"
                                         : fmt::format("{}분당 {}%", MinutesText(), rate);
    StandardView.Last_Deposit_Time.text = DepositTimeText();
    StandardView.ShowDepositButton.color = moneymanager::bank_money.IsZero() ? ScreenPicture::kNeutral : kUnavailable;
}

double Bank::GambelDelay() const {
    // With stocks open again at 100 and the clock at 40, this gives 60. The initial -1 lies before
    // any clock that starts at 0, so the first gamble needs no wait.
    return LastGamebelTime - Time::RealNow();
}

std::string Bank::MinutesText() {
    // The bonus divides here but multiplies in PercentText, as a shorter period and a higher rate
    // both favour the player. A period of 30 minutes with a factor of 1.5 reads 20.0.
    return FormatNumber(GetInterestMinutse() / AbilityManager::AddInterestTime, "0.0");
}

std::string Bank::PercentText(float base_rate) {
    return FormatNumber(base_rate * AbilityManager::AddInterestMoney, "0.00");
}

float Bank::InterestBonus() const {
    // Zero for the other kinds of deposit, whatever the player's level. The achievements' factor
    // is not in it yet; PercentText applies that.
    return moneymanager::GetInterestRate() == kVipDeposit.interest_class ? UI->GetBankInterestBonus() : 0;
}
