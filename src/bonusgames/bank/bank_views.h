#pragma once

#include <string>

#include "bonusgames/bank/bank_rules.h"
#include "shell/captioned_button.h"

inline constexpr std::string_view kDepositTimePattern = "yy년 MM월 dd일 HH:mm";

/// The account, with the buttons to deposit and to withdraw.
struct BankStandardView : ScreenPicture {
    explicit BankStandardView(Node& panel);

    Text title;
    Text BankMoney;
    Text Next_Intrest;
    Text Last_Deposit_Time;
    CaptionedButton ShowDepositButton;
    CaptionedButton WidthdrawButton;
};

/// The wallet, with a button for each kind of deposit.
struct BankDepositView : ScreenPicture {
    explicit BankDepositView(Node& panel);

    Text title;
    Text Input_Money;
    CaptionedButton ToDepositNormalButton;
    CaptionedButton ToDepositVIPButton;
    UIButton ToDepositGambleButton;
    /// That button's caption, which counts the cool-down.
    Text ToDepositGambleCountLabel;
    CaptionedButton DepositCancleButton;
};

/// A frame in the middle of the shaded screen. It starts hidden.
struct BankDialog : Node {
    BankDialog();

    ScreenPicture shade;
    ScreenPicture frame;
};

/// Asks whether to deposit, on the terms of one kind.
struct BankDepositCheckView : BankDialog {
    BankDepositCheckView();
    /// Only the two buttons of that kind are shown.
    void Show(DepositKind kind, std::string terms);

    Text DepositMessageLabel;
    CaptionedButton DepositNormalButton;
    CaptionedButton DepositNormalHalfButton;
    // The "half" buttons of the other two kinds deposit the whole wallet, for a video in place of the gems.
    CaptionedButton DepositVIPButton;
    CaptionedButton DepositVIPHalfButton;
    CaptionedButton DepositGambleButton;
    CaptionedButton DepositGambleHalfButton;
    CaptionedButton DepositCheckCancelButton;
};

/// The wait text, an error, a stock's result or the question whether to withdraw.
struct BankMessageView : BankDialog {
    BankMessageView();

    void ShowWaitText();
    /// With "확인" alone.
    void ShowNotice(std::string text);
    /// With "취소" and "확인".
    void ShowQuestion(std::string text);

    bool IsWaiting() const { return active && !WidthdrawOKButton.active; }

    Text WidthdrawMessageLabel;
    CaptionedButton WidthdrawOKButton;
    CaptionedButton WidthdrawCancleButton;
};
