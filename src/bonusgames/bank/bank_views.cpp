/*
 * Builds the bank's two side panels and its two dialogs, and switches what the dialogs show. The
 * panels share one rectangle, with the deposit panel hidden at first. Both dialogs extend
 * BankDialog, which brings the shade and the frame; their Show methods fill in the text, choose
 * the buttons and make the dialog visible. The views react to no press themselves.
 */
#include "bonusgames/bank/bank_views.h"

#include "mainscreen/popup_texts.h"

namespace {

const Picture BG_Standard{"Bank/panel_standard"};
const Picture BG_Deposit{"Bank/panel_deposit"};

constexpr Rect kPanelRect{0, 190, 340, 620};
constexpr Rect kTitleBox{100, 84, 140, 36};
constexpr TextStyle kTitle = kCaption.Sized(26);
constexpr TextStyle kField = kPanelText.Colored(kInk).Sized(20).Unwrapped();
constexpr TextStyle kMessage = kPanelText.Colored(kInk).Sized(23).Verbatim();

// Where the captions sit on the buttons that carry an icon.
constexpr Rect kUnderIcon{0, 60, 144, 34};
constexpr Rect kBesideIcon{76, 0, 206, 68};
constexpr Rect kBesideVideoIcon{54, 0, 100, 60};

// The dialogs.
constexpr Rect kMessageBox{66, 356, 508, 384};
// Three buttons fill the width of the message box: cancel from 66 to 230, the other choice from
// 238 to 402 and the main one from 410 to 574, with gaps of 8.
constexpr Rect kMainChoice{410, 752, 164, 66};
constexpr Rect kOtherChoice{238, 752, 164, 66};
// Alone, the button is centred at 251 + 69 = 320, the middle of the dialog. Paired, it moves right
// to make room for cancel, which spans 170 to 308.
constexpr Rect kLoneOk{251, 752, 138, 66};
constexpr Rect kPairedOk{332, 752, 138, 66};

}  // namespace

BankStandardView::BankStandardView(Node& panel)
    : ScreenPicture(panel, kPanelRect, BG_Standard),
      title(*this, kTitleBox, "은행", kTitle),
      BankMoney(*this, {76, 244, 232, 64}, "", kField.Sized(26)),
      Next_Intrest(*this, {76, 326, 232, 64}, "", kField),
      Last_Deposit_Time(*this, {76, 408, 232, 64}, "", kField),
      ShowDepositButton(*this, {20, 492, 144, 104}, "Bank/deposit", "입금", kUnderIcon),
      WidthdrawButton(*this, {176, 492, 144, 104}, "Bank/withdraw", "출금", kUnderIcon) {}

// ToDepositGambleCountLabel hangs on ToDepositGambleButton, so the button must stay declared
// before it.
BankDepositView::BankDepositView(Node& panel)
    : ScreenPicture(panel, kPanelRect, BG_Deposit),
      title(*this, kTitleBox, "은행", kTitle),
      Input_Money(*this, {76, 204, 232, 64}, "", kField.Sized(26)),
      ToDepositNormalButton(*this, {22, 284, 296, 76}, "Bank/kind_normal", "일반입금", kBesideIcon),
      ToDepositVIPButton(*this, {22, 366, 296, 76}, "Bank/kind_vip", "VIP입금", kBesideIcon),
      ToDepositGambleButton(*this, {22, 448, 296, 76}, FaceOf("Bank/kind_stock")),
      ToDepositGambleCountLabel(ToDepositGambleButton, kBesideIcon, "", kCaption.Unwrapped()),
      DepositCancleButton(*this, {101, 534, 138, 62}, "UI/button_gray", "취소") {
    active = false;
}

BankDialog::BankDialog()
    : Node(Node::Overlay(), {.depth = depth::kOpenSidePanel - 1, .active = false}),
      shade(*this, kScreen, BlackBG),
      frame(*this, {40, 250, 560, 600}, "Bank/dialog") {
    shade.tint = kWhite.WithAlpha(0.5f);
}

// The main buttons of the three kinds share one place and their other choices another, so Show has
// to pick a kind before the dialog is visible.
BankDepositCheckView::BankDepositCheckView()
    : DepositMessageLabel(*this, kMessageBox, "", kMessage),
      DepositNormalButton(*this, kMainChoice, "UI/button_green", "입금"),
      DepositNormalHalfButton(*this, kOtherChoice, "UI/button", "절반 입금"),
      DepositVIPButton(*this, kMainChoice, "UI/button_gem", "입금"),
      DepositVIPHalfButton(*this, kOtherChoice, "Bank/video", "광고 보기", kBesideVideoIcon),
      DepositGambleButton(*this, kMainChoice, "UI/button_gem", "투자"),
      DepositGambleHalfButton(*this, kOtherChoice, "Bank/video", "광고 보기", kBesideVideoIcon),
      DepositCheckCancelButton(*this, {66, 752, 164, 66}, "UI/button_gray", "취소") {}

void BankDepositCheckView::Show(DepositKind kind, std::string terms) {
    DepositNormalButton.active = DepositNormalHalfButton.active = kind == DepositKind::Normal;
    DepositVIPButton.active = DepositVIPHalfButton.active = kind == DepositKind::VIP;
    DepositGambleButton.active = DepositGambleHalfButton.active = kind == DepositKind::Stock;
    DepositMessageLabel.text = std::move(terms);
    active = true;
}

BankMessageView::BankMessageView()
    : WidthdrawMessageLabel(*this, kMessageBox, "", kMessage),
      WidthdrawOKButton(*this, kLoneOk, "UI/button", "확인"),
      WidthdrawCancleButton(*this, {170, 752, 138, 66}, "UI/button_gray", "취소") {}

void BankMessageView::ShowWaitText() {
    ShowNotice(std::string(PopupTexts::Popup_str_Wait));
    // ShowNotice has just activated this button. Hiding it again leaves nothing to press, and
    // IsWaiting recognises the wait by it.
    WidthdrawOKButton.active = false;
}

void BankMessageView::ShowNotice(std::string text) {
    WidthdrawMessageLabel.text = std::move(text);
    // The view is reused and ShowQuestion may have moved the button aside, so its place is set
    // afresh.
    WidthdrawOKButton.SetOffset(kLoneOk);
    WidthdrawOKButton.active = true;
    WidthdrawCancleButton.active = false;
    active = true;
}

void BankMessageView::ShowQuestion(std::string text) {
    // ShowNotice resets the layout, so it must come before the changes that make room for the
    // second button.
    ShowNotice(std::move(text));
    WidthdrawOKButton.SetOffset(kPairedOk);
    WidthdrawCancleButton.active = true;
}
