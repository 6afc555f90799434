// How the modal popup's four layouts and the gem dialog look.

#include <fmt/core.h>

#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "playfield/moneyapear.h"
#include "services/messenger.h"
#include "shell/nuvra_manager.h"
#include "shell/theme.h"

namespace {

/// Popups show nicknames and the servers' messages.
constexpr TextStyle kPopupText = kPanelText.Verbatim();
constexpr Rect kPopupPanel{95, 373, 450, 350};
constexpr Rect kMemberNumberField{100, 600, 440, 100};
constexpr std::string_view kWrongMemberNumber = "회원번호를 잘못 입력하였습니다.";

/// The x of a button: two stand side by side, and one alone in the middle.
constexpr float kLeft = 164, kMiddle = 251, kRight = 339;

// The width of 138 is what the three x positions rely on: a button at kMiddle spans 251 to 389, so
// its centre is 320, the middle of the 640 wide screen.
bool PopupButton(float x, float y, std::string_view caption) {
    return gui::Button({x, y, 138, 66}, caption, Buy_Money_Button_Img);
}

/// The tall panel of the two steps that can't be undone.
void DrawWarning(std::string_view text, float font_size) {
    DialogFrame({70, 168, 500, 800});
    gui::Label({100, 188, 440, 400}, text, kPopupText.Colored(kRed).Sized(font_size));
}

/// A wrong number is replaced by the complaint.
bool CheckMemberNumber(std::string& field) {
    if (field == Messenger::user_info.user_id) return true;
    field = kWrongMemberNumber;
    return false;
}

}  // namespace

// The message text itself selects the layout, so a special popup must be opened with the exact
// constant from PopupTexts. Any other wording falls through to the plain layout.
void ingameUI::GUI_Exit() {
    const gui::Depth popup_depth(depth::kPopup);
    if (Popup_Message == Popup_str_DeleteData) {
        GUI_DeleteDataPopup();
    } else if (Popup_Message == Popup_str_RulletRebirthCheck) {
        GUI_RebirthPopup();
    } else if (Popup_Message == Popup_str_SetNickname) {
        GUI_NicknamePopup();
    } else {
        GUI_PlainPopup();
    }
}

void ingameUI::GUI_DeleteDataPopup() {
    DrawWarning(Popup_str_DeleteData, 22);
    // Once the deletion has started, the field and the button below are disabled and the cancel
    // button is no longer drawn. OnLeavingFailed resets the flag and the field.
    const gui::Enabled until_confirmed(!is_deleting_account_);
    gui::TextField(kMemberNumberField, Popup_DeleteData_Input_str, kTextField);

    if (!is_deleting_account_ && PopupButton(kMiddle, 740, "아니요")) {
        Popup_DeleteData_Input_str = kMemberNumberHint;
        Popup_Message.clear();
    }
    // The check comes second because it overwrites the field when the number is wrong; it may run
    // only on a press, not while the player is typing.
    if (PopupButton(kMiddle, 850, "예") && CheckMemberNumber(Popup_DeleteData_Input_str)) {
        Popup_DeleteData_Input_str = "게임 탈퇴 처리중입니다.";
        is_deleting_account_ = true;
        NuvraManager::Instance->DeleteUser();
    }
}

void ingameUI::GUI_RebirthPopup() {
    DrawWarning(Popup_str_RulletRebirthCheck, 19);
    gui::TextField(kMemberNumberField, Popup_RebirthRullet_Input_str, kTextField);

    if (PopupButton(kMiddle, 740, "취소")) {
        Popup_RebirthRullet_Input_str = kMemberNumberHint;
        Popup_Message.clear();
        // Cancelling here also closes the page behind the popup, unlike cancelling the account
        // deletion.
        SetMenuOff();
    }
    if (PopupButton(kMiddle, 850, "환생하기") && CheckMemberNumber(Popup_RebirthRullet_Input_str)) {
        Popup_Message.clear();
        StartRoutine(RulletRebirthResult());
    }
}

void ingameUI::GUI_NicknamePopup() {
    // DialogFrame shades the screen again, so this popup has a darker background than the others.
    Shade();
    DialogFrame(kPopupPanel);
    gui::Label({110, 410, 420, 270}, Popup_str_SetNickname, kPopupText.Sized(20).Aligned(kTopCentre));
    if (PopupButton(kLeft, 643, "설정")) SubmitNickname();
    gui::TextField({120, 525, 400, 100}, SetNickname_Label, kTextField);
    if (PopupButton(kRight, 643, "취소")) Popup_Message.clear();
}

void ingameUI::GUI_PlainPopup() {
    DialogFrame(kPopupPanel);
    gui::Label({110, 373, 420, 270}, Popup_Message, kPopupText.Sized(Popup_Message == Popup_str_NotVIP ? 18 : 22));
    // This text gets no buttons, so the popup stays until other code changes the message.
    if (Popup_Message == Popup_str_Wait) return;

    if (PopupButton(isCancelabelPopup() ? kLeft : kMiddle, 643, "예")) OnPopupYes();
    // The message is tested again because OnPopupYes may have changed it. After a yes to the
    // logout it is Popup_str_Logout_Wait, and this button is skipped.
    if (isCancelabelPopup() && PopupButton(kRight, 643, "아니요")) Popup_Message.clear();
}

void ingameUI::GUI_UseJam() {
    const gui::Depth dialog_depth(depth::kDialog);
    // An empty label asks the standard question with the price filled in; otherwise the label is
    // shown and the price is not.
    if (UseJamPopup_Label.empty()) {
        DialogFrame({145, 423, 350, 250});
        gui::Label({150, 423, 340, 170}, fmt::format("잼 {0}개가 사용됩니다.\n계속하시겠습니까?", UseJamPopup_Price),
                   kPopupText.Sized(27));
    } else {
        DialogFrame({95, 383, 450, 350});
        gui::Label({105, 423, 430, 170}, UseJamPopup_Label, kPopupText);
    }

    // A selectable dialog has yes and no, any other a single confirm button. Yes and confirm both
    // run the callback.
    if (isUseJamPopup_Selectable ? PopupButton(kLeft, 598, "예") : PopupButton(kMiddle, 598, "확인")) {
        // A copy runs, because a callback that closes the pages drops the stored one.
        const OnUseJamItemBuyDelegate callback = OnUseJamCallback;
        callback();
        OnUseJamCallback = nullptr;
    }
    if (isUseJamPopup_Selectable && PopupButton(kRight, 598, "아니요")) {
        OnUseJamCallback = nullptr;
        // Declining puts the booster back to 1 whatever the dialog was asking about.
        moneyapear::Instance->FeverAdBooster = 1;
    }
}
