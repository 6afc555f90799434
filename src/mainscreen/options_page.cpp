/*
 * Draws the options page and applies each press in the same pass. The helpers draw a control from
 * the stored setting and return whether it was pressed; the caller then stores the new value,
 * which the next drawing shows. Most switches are integers in Preferences, where 1 means set.
 * GUI_Options draws the bands first, so that the controls lie on top of them, and ends with
 * GUI_AccountOptions inside the same scroll view.
 */
#include "engine/clock.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "playfield/number_ui.h"
#include "services/services.h"
#include "shell/analytics_manager.h"
#include "shell/android_manager.h"
#include "shell/links.h"
#include "shell/network_constant.h"
#include "shell/sound_manager.h"

namespace {

// This is 120 more than the 762 of kPageContent, which matches the bound of -120 that UpdatePage
// gives menu4. Changing the height means changing that bound as well.
constexpr float kContentHeight = 882;
/// 1 for one minute between saves to the messenger, 0 for two.
constexpr std::string_view kSaveIntervalKey = "SaveSpace";

constexpr TextStyle kOptionText = kPanelText.Sized(25).Aligned(kMiddleLeft).Unwrapped().Verbatim();
const gui::ButtonStyle kBareButton{.sound = kButtonSound};
const gui::ButtonStyle Nuvra_Logout_Img = ButtonStyleOf("UI/logout");
const Picture Option_Under{"UI/toggle_bar"}, Option_On{"UI/toggle_on"}, Option_Off{"UI/toggle_off"};
const Picture Option_Check_Box{"UI/check_box"}, Option_Check_Mark{"UI/check_mark"};
const Picture kBand{"UI/row_1"};

/// The leave button's black still lets its shape show.
constexpr Color kBlackButton{0.25f, 0.25f, 0.25f, 1};

// Any value other than 1 counts as not set, and Flip then turns it into 1.
bool IsSet(std::string_view key) {
    return Preferences::GetInt(key) == 1;
}

void Flip(std::string_view key) {
    Preferences::SetInt(key, IsSet(key) ? 0 : 1);
}

// A toggle and a check box can be pressed on their labels too.

bool Toggle(Vec2 corner, std::string_view label, bool on) {
    const auto place = [corner](Rect rect) { return rect.Moved(corner); };
    gui::Label(place({0, 0, 136, 56}), label, kOptionText);
    gui::Texture(place({140, 0, 140, 56}), Option_Under);
    gui::Texture(place({on ? 210.f : 140.f, 0, 70, 56}), on ? Option_On : Option_Off);
    return gui::Button(place({0, 0, 280, 56}), "", kBareButton);
}

// The width covers the box, the gap and the label: the default 200 leaves 140 for the label after
// the first 60.
bool CheckBox(Vec2 corner, std::string_view label, bool checked, float width = 200) {
    const Rect box = Rect{0, 0, 48, 48}.Moved(corner);
    gui::Texture(box, Option_Check_Box);
    if (checked) gui::Texture(box, Option_Check_Mark);
    gui::Label({corner.x + 60, corner.y, width - 60, 48}, label, kOptionText);
    return gui::Button({corner.x, corner.y, width, 48}, "", kBareButton);
}

// The key records that the sound is off, so the toggle shows on while the key is not set.
void SoundToggle(Vec2 corner, std::string_view label, std::string_view off_key) {
    if (!Toggle(corner, label, !IsSet(off_key))) return;
    Flip(off_key);
    SoundManager::SetSoundEnable();
}

void DrawSections() {
    constexpr Rect kInsideRim{8, 0, 624, kContentHeight};
    for (const Rect band : {Rect{0, 215, 640, 220}, Rect{0, 535, 640, 115}, Rect{0, 770, 640, 112}}) {
        gui::Texture(band.Intersection(kInsideRim), kBand);
        gui::Texture({0, band.y - 2, 640, 4}, Dotted_Line);
        gui::Texture({0, band.Bottom() - 2, 640, 4}, Dotted_Line);
    }
}

}  // namespace

void ingameUI::GUI_Options() {
    // Game time stops as long as the page is drawn. Each way out has to set the scale back to 1,
    // as SetMenuOff does.
    Time::SetScale(0);
    if (PageFrame("설\t정")) return SetMenuOff();
    // Only the bar tells that the member number lies below the last section in sight.
    float offset = -menu4.scroll;
    // The scroll of menu4 is zero or negative, so its negation is how far the view has moved down:
    // -120 becomes an offset of 120.
    const gui::ScrollView view(kPageContent, offset, kContentHeight, kScrollBar, 8);
    DrawSections();

    SoundToggle({26, 32}, "배경음", SoundManager::kMusicOffKey);
    SoundToggle({334, 32}, "효과음", SoundManager::kEffectsOffKey);
    if (Toggle({26, 124}, "최적화 모드", IsLowQualityMode())) SetLowQualityMode(!IsLowQualityMode());
    if (Toggle({334, 124}, "푸시 알람", !IsSet(AnalyticsManager::kPushOffKey))) {
        Flip(AnalyticsManager::kPushOffKey);
        // Reads the key again after the flip. If push was off, the key has just gone from 1 to 0
        // and this passes true.
        Services::live_ops->EnablePush(!IsSet(AnalyticsManager::kPushOffKey));
    }

    if (gui::Button({26, 244, 170, 72}, "공지사항", Buy_Money_Button_Img)) OpenNotice();
    if (gui::Button({210, 244, 170, 72}, "통계", Buy_Money_Button_Img)) {
        // This way out doesn't go through SetMenuOff, so it restores the time scale itself.
        Time::SetScale(1);
        mState = MenuState::PlayInfo;
    }
    if (gui::Button({26, 334, 170, 72}, "고객센터", Buy_Money_Button_Img)) OpenCustomerCentre();
    if (gui::Button({210, 334, 170, 72}, "금빛사랑방", Buy_Money_Button_Img)) OpenCommunity();

    gui::Label({424, 240, 190, 30}, "누브라 서버 저장간격", kOptionText.Sized(15));
    // The two boxes share one key and act as a pair of which exactly one is ticked. Pressing the
    // ticked one stores the same value again.
    if (CheckBox({424, 282}, "1분간격", IsSet(kSaveIntervalKey))) Preferences::SetInt(kSaveIntervalKey, 1);
    if (CheckBox({424, 350}, "2분간격", !IsSet(kSaveIntervalKey))) Preferences::SetInt(kSaveIntervalKey, 0);

    if (CheckBox({26, 461}, "금액 UI 짧게보기", IsSet(NumberUI::LongNumberUIKey), 300)) {
        Flip(NumberUI::LongNumberUIKey);
        NumberUI::Instance->UpdateNumberUI();
    }
    GUI_AccountOptions();
}

void ingameUI::GUI_AccountOptions() {
    const std::string nickname = NetworkConstant::GetUserNickname();
    gui::Label({26, 557, 390, 72}, "닉네임 : " + nickname, kOptionText);
    if (gui::Button({434, 557, 180, 72}, "닉네임 설정", Buy_Money_Button_Img)) {
        // The text field of the nickname popup edits this string, so it starts from the current
        // nickname.
        SetNickname_Label = nickname;
        SetPopup(Popup_str_SetNickname);
    }

    if (gui::Button({26, 675, 250, 71}, "", Nuvra_Logout_Img)) {
        // The refusal is not one of the texts in PopupTexts, so it appears as a plain popup whose
        // button merely closes it.
        SetPopup(NetworkConstant::isRankWarScene() ? "쩐의전쟁중에는 사용할 수 없습니다." : Popup_str_Logout);
    }
    gui::Label({90, 675, 176, 65}, "로그아웃", kCaption);

    constexpr Rect kLeaveButton{434, 675, 180, 71};
    {
        // The braces end the tint before the caption is drawn, which would otherwise be darkened
        // too.
        const gui::Tint black(kBlackButton);
        if (gui::Button(kLeaveButton, "", kGrayButton)) SetPopup(Popup_str_DeleteData);
    }
    gui::Label(kLeaveButton.Moved({0, -2}), "게임탈퇴", kCaption);

    const std::string& member_number = Messenger::user_info.user_id;
    gui::Label({26, 790, 392, 72}, "누브라 회원번호 : " + member_number, kOptionText.Sized(22).Aligned(kMiddleRight));
    if (gui::Button({434, 790, 180, 72}, "복사하기", Buy_Money_Button_Img)) AndroidManager::ExportString(member_number);
}
