#include "bonusgames/roulette/wheel_look.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "playfield/charactercontrol.h"
#include "shell/play_info_manager.h"

namespace {

constexpr Rect kSheet{45, 143, 550, 850};
constexpr std::uint32_t kRequiredPlaySeconds = 100 * 3600;
constexpr TextStyle kText = kPanelText.Colored(kBlack);

}  // namespace

void ingameUI::GUI_Rebirth() {
    if (IsRebirthBoardShown()) return;
    gui::Blocker(kSheet);
    gui::Texture(kSheet, kPanel);
    if (gui::Button({525, 158, 61, 65}, "", Exit_Button_Img)) SetMenuOff();

    const gui::Group sheet(kSheet);
    gui::Label({80, 40, 390, 80}, "환  생", kText.Sized(50).Aligned(kTopCentre));
    gui::Texture({50, 130, 190, 240}, Menu2_Characters(charactercontrol::kRebirthSlot + 1));
    gui::Label({255, 130, 255, 240},
               "모든 플레이 데이터 초기화 후 새로시작! 시작전 환생룰렛 1회!! 환생 룰렛 버튼 누른 후 데이터 복구 "
               "<color=#ff0000ff>절대불가!!!</color>",
               kText.Sized(19));
    WheelLook::Rebirth().Draw({105, 385, 340, 340});

    if (PlayInfoManager::PlayTime < kRequiredPlaySeconds) {
        gui::Label({25, 740, 500, 70}, "환생조건 : 플레이타임 100시간 이상", kText.Sized(30).Unwrapped());
    } else if (gui::Button({125, 740, 300, 70}, "환생하기", Buy_Money_Button_Img)) {
        SetReadyRullet(true);
    }
}
