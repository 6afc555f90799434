/*
 * Draws the attendance calendar from the reward table and the player's DailyGiftLevel. Nothing is
 * granted here: the button starts the routine RequestDailyGiftDate.
 */
#include <fmt/core.h>

#include "bonusgames/rewards/daily_rules.h"
#include "economy/moneymanager.h"
#include "mainscreen/daily_frame.h"
#include "mainscreen/ingame_ui.h"
#include "shell/theme.h"

namespace {

constexpr TextStyle kNote = kPanelText.Aligned(kTopLeft);

const Picture kDay{"UI/day"};
const Picture kVipDay{"UI/day_vip"};
const Picture kGiftIllustration{"UI/daily_gift"};

void DrawDay(Vec2 corner, const Picture& card, int day, int gems, bool is_received) {
    // Stays in force to the end of the function, so picture and text are dimmed together.
    const gui::Tint tint(is_received ? kWhite : Color{0.65f, 0.65f, 0.65f, 1});
    gui::Texture({corner.x, corner.y, 70, 120}, card);
    gui::Label({corner.x + 3, corner.y + 50, 64, 62}, fmt::format("{}일차\n{}잼", day, gems),
               kCaption.Sized(16).Unwrapped());
}

}  // namespace

void ingameUI::GUI_DailyGift() {
    DrawDailyFrame(*this, "매일매일 출석선물");
    const gui::Group content(kDailyContent);
    const int received = moneymanager::DailyGiftLevel;

    gui::Label({40, 42, 420, 70},
               fmt::format("7일동안 매일매일 공짜잼을 선물로!\n나의 출석일 수 : {}일", std::max(received, 0)), kNote);
    gui::Label({40, 272, 560, 70},
               "VIP회원이 되면 공짜잼이 추가로 주어집니다!\n한번 놓치면 그날의 추가잼은 받을 수 없습니다!", kNote);
    // With 3 days received, cards 1 to 3 are white. A negative level lights none, and the text
    // above shows it as 0. The lower row also needs the player to be a VIP now.
    for (int day = 1; const DailyGift& reward : kDailyGifts) {
        const float x = 40 + 80 * static_cast<float>(day - 1);
        DrawDay({x, 120}, kDay, day, reward.gems, day <= received);
        DrawDay({x, 360}, kVipDay, day, reward.vip_bonus, day <= received && IsVIPUser);
        ++day;
    }
    gui::Texture({30, 500, 252, 162}, kGiftIllustration);
    if (gui::Button({300, 545, 290, 80}, "출석보상 받기", Buy_Money_Button_Img.Sized(30))) {
        // Set before the routine starts, so that it cannot replace a popup from the routine.
        SetPopup(Popup_str_Wait);
        StartRoutine(RequestDailyGiftDate());
    }
}
