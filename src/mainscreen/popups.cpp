// The floating message, the modal popup and the gem dialog: opening them, and what their buttons do.

#include "mainscreen/ingame_ui.h"

#include "economy/moneymanager.h"
#include "engine/crypto.h"
#include "engine/preferences.h"
#include "engine/text.h"
#include "shell/ingame_message_ui.h"
#include "shell/network_constant.h"

namespace {

constexpr std::string_view kLastNicknameChangeKey = "LastChangeNickname";
constexpr int kDaysBetweenNicknames = 30;
/// In UTF-16 code units.
constexpr std::size_t kLongestNickname = 10;

// A missing or unreadable date allows the change. The comparison is strict: after a change on 1
// March at noon, 31 March at noon is still refused and a second later is allowed.
bool MayChangeNickname(DateTime today) {
    const auto last_change = DateTime::Parse(Preferences::GetString(kLastNicknameChangeKey));
    return !last_change || today > last_change->AddDays(kDaysBetweenNicknames);
}

/// What is wrong with a nickname; empty when nothing is.
std::string NicknameFault(std::string_view nickname) {
    // Ten units pass and eleven fail. A Hangul syllable counts as one, while an emoji outside the
    // basic plane counts as two.
    if (Utf16Length(nickname) > kLongestNickname) return "닉네임은 10자 이하로 해주세요.";
    if (nickname.empty() || nickname == NetworkConstant::kNoNickname) return "닉네임을 입력해주세요.";
    return "";
}

}  // namespace

void ingameUI::SetMessage(const std::string& text, const Picture& picture, bool isError, float width, float height) {
    message->SetMessage(text, picture, isError, width, height);
}

void ingameUI::SetPopup(std::string_view text) {
    if (text == Popup_str_SetNickname) {
        // The maximum date would pass the 30-day test, and SubmitNickname would then store it as
        // the last change. The request is dropped and the current popup stays.
        if (Rullet_DateCheck_Today == DateTime::Max()) return;
        // With its text replaced, the request opens a plain popup instead of the nickname field.
        if (!MayChangeNickname(Rullet_DateCheck_Today)) text = "닉네임은 30일에 한번씩만 교체할 수 있습니다.";
    }
    Popup_Message = text;
    message->ClearUI();
}

bool ingameUI::isCancelabelPopup() const {
    return Popup_Message == Popup_str_Logout || Popup_Message == Popup_str_DeleteData ||
           Popup_Message == Popup_str_VIP_RulletWarning || Popup_Message == Popup_str_Item_Go;
}

void ingameUI::OnPopupYes() {
    if (Popup_Message == Popup_str_Logout) {
        NuvraUpdateUserForLogout();
    } else if (Popup_Message == Popup_str_Item_Go) {
        StartRoutine(RequestReceiveItem());
    } else if (Popup_Message == Popup_str_VIP_RulletWarning) {
        // Cleared before the start, so that a popup opened by the start method is not wiped.
        Popup_Message.clear();
        if (mState == MenuState::RulletVIP) {
            OnRulletVIPStartButtonDown();
        } else if (mState == MenuState::Rullet) {
            OnRulletStartButtonDown();
        }
    } else if (Popup_Message != Popup_str_Logout_Wait) {
        Popup_Message.clear();
    }
}

void ingameUI::SubmitNickname() {
    SetPopup("");
    if (const std::string fault = NicknameFault(SetNickname_Label); !fault.empty()) {
        // Confirming the complaint reopens the nickname popup, and SetNickname_Label still holds
        // what the player typed.
        return SetJamUsePopup([this] { SetPopup(Popup_str_SetNickname); }, "", fault, false);
    }
    Preferences::SetString(NetworkConstant::GetNicknameKey(), Base64Encode(SetNickname_Label));
    Preferences::SetString(kLastNicknameChangeKey, Rullet_DateCheck_Today.ToString());
    moneymanager::SaveDate();
    // The callback is an empty function and not null, because GUI_UseJam calls whatever is stored.
    SetJamUsePopup([] {}, "", NetworkConstant::GetUserNickname() + "\n\n닉네임이 설정되었습니다.", false);
}

void ingameUI::SetJamUsePopup(OnUseJamItemBuyDelegate callback, std::string price, std::string label, bool selectable) {
    // A request made while a gem dialog is open is dropped, and its callback never runs.
    if (isOnJamusePopup()) return;
    OnUseJamCallback = std::move(callback);
    UseJamPopup_Price = std::move(price);
    UseJamPopup_Label = std::move(label);
    isUseJamPopup_Selectable = selectable;
}
