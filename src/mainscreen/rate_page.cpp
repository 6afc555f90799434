#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "shell/links.h"

namespace {

constexpr int kStarCount = 5;
/// From this many stars on, the player is taken to the store to say so there.
constexpr int kGoodRating = 4;

const gui::ButtonStyle Rate_Star_Icon{.normal = "UI/star", .sound = kButtonSound};

}  // namespace

void ingameUI::GUI_Rate() {
    const gui::Depth on_top(depth::kDialog);
    const gui::Enabled usable(true);
    DialogFrame({95, 373, 450, 350});
    gui::Label({110, 425, 420, 60}, "게임을 평가해주세요!", kPanelText.Sized(30).Aligned(kTopCentre));

    for (int star = 1; star <= kStarCount; ++star) {
        const gui::Tint tint(star <= Rate_Count ? kWhite : kHalfBright);
        if (gui::Button({115 + 86 * static_cast<float>(star - 1), 515, 66, 66}, "", Rate_Star_Icon)) Rate_Count = star;
    }
    if (Rate_Count == 0 || !gui::Button({251, 643, 138, 66}, "확인", Buy_Money_Button_Img)) return;

    if (Rate_Count >= kGoodRating) {
        OpenOwnStorePage();
    } else {
        SetPopup("평가해주셔서 감사합니다!");
    }
    moneymanager::PassTutorial_Rate = true;
    mState = MenuState::None;
    moneymanager::SaveDate();
}
