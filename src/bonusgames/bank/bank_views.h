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
    /// Its caption counts the cool-down.
    CaptionedButton ToDepositGambleButton;
    CaptionedButton DepositCancleButton;
};

/// A text in a frame in the middle of the shaded screen. It starts hidden.
struct BankDialog : Node {
    BankDialog();

    ScreenPicture shade;
    ScreenPicture frame;
    Text message;
};

/// Asks whether to deposit, on the terms of one kind.
struct BankDepositCheckView : BankDialog {
    BankDepositCheckView();
    void Show(DepositKind offered, std::string terms);

    DepositKind kind = DepositKind::Normal;
    /// Deposits the whole wallet, for the kind's fee.
    CaptionedButton DepositButton;
    /// A normal deposit may be of half the wallet; the other kinds may be paid for with a video.
    CaptionedButton DepositHalfButton;
    CaptionedButton DepositVideoButton;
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

    CaptionedButton WidthdrawOKButton;
    CaptionedButton WidthdrawCancleButton;
};
