#pragma once

#include <string>

#include "bonusgames/bank/bank_views.h"
#include "engine/component.h"
#include "shell/side_panel.h"

class ingameUI;

/// The bank's side panel: deposits that earn interest, the stock gamble, and withdrawals.
/// The account itself is kept by moneymanager.
class Bank : public Component {
public:
    static inline Bank* Instance = nullptr;

    void Load() override;
    void Update() override;

    // The panel.
    bool isOnUI() const { return isShow; }
    /// Does nothing while the panel waits for the server or for a stock's result.
    void SetMenu(bool show);
    /// Whether the account is on show, and not the choice of deposits. A dialog over it makes no difference.
    bool IsStandardViewShown() const { return StandardView.active; }
    /// How far the panel has slid out, which is where its tab begins.
    float SlideX() const { return panel_.Edge(); }

    // The interest period, before the achievements shorten it.
    static float GetInterestSeconds();
    static float GetInterestMinutse() { return GetInterestSeconds() / 60; }

    bool isShow = false;

private:
    // The panel's two views (bank.cpp).
    void UpdateStandardView();
    void UpdateDepositView();
    void ShowDepositView(bool show);
    void SetInfoLabel();
    /// The seconds until stocks may be bought again; not above 0 once they may.
    double GambelDelay() const;
    /// The period in minutes, and a base rate in percent, with the achievements' bonuses.
    static std::string MinutesText();
    static std::string PercentText(float base_rate);
    /// What the player's VIP level adds to the rate of the present deposit.
    float InterestBonus() const;

    // Depositing (bank_deposit.cpp).
    void OpenDepositCheck(DepositKind kind);
    std::string TermsText(DepositKind kind) const;
    void UpdateDepositCheck();
    void DepositForGems(DepositKind kind);
    void OfferVideoDeposit(DepositKind kind);
    Routine RequestDeposit(DepositKind kind, bool _isUseJma, bool _isHalf);
    void ScheduleCapNotice(DateTime server_now) const;

    // Paying out (bank_withdrawal.cpp).
    void RequeestWidthdraw();
    void UpdateMessageView();
    void CloseMessageView();
    void PayWithdrawal();
    Routine StartGamble();

    InstanceSlot<Bank> slot_{Instance, this};
    ingameUI* UI = nullptr;

    SidePanel panel_{SidePanel::kBank};
    BankStandardView StandardView{panel_.Content()};
    BankDepositView DepositView{panel_.Content()};
    BankDepositCheckView DepositCheckView;
    BankMessageView WidthdrawView;

    /// The message view asks whether to withdraw `Widthdraw_Money`.
    bool isWidthdraw = false;
    Money Widthdraw_Money;
    /// The message view shows a stock's result.
    bool isGambleEnd = false;
    /// The real time at which stocks may be bought again.
    double LastGamebelTime = -1;
};
