/*
 * Draws the attendance calendar and the daily mission, two pages inside one frame with a tab for
 * each. Both follow the same course: frame first, then the content in its own group, then a button
 * that puts up the waiting popup and starts a request. The figures come from moneymanager and the
 * daily rules and are only read here. Changing the page means writing mState.
 */
#include <fmt/core.h>

#include "bonusgames/rewards/daily_rules.h"
#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"

namespace {

using MenuState = ingameUI::MenuState;

constexpr Rect kDailyContent{0, 228, 640, 694};
constexpr TextStyle kNote = kPanelText.Aligned(kTopLeft);

const Picture kDay{"UI/day"};
const Picture kVipDay{"UI/day_vip"};
const Picture kGiftIllustration{"UI/daily_gift"};
const Picture kMissionIllustration{"UI/daily_mission"};
const gui::ButtonStyle kOpenTab = ButtonStyleOf("UI/button_blue").Sized(30);

void DrawDailyFrame(ingameUI& ui, std::string_view title) {
    // A true result closes the menu, but the rest of the frame is still drawn in this pass.
    if (PageFrame(title)) ui.SetMenuOff();
    DrawGemBalance();
    const auto tab = [&](float x, std::string_view caption, MenuState page) {
        if (gui::Button({x, 922, 160, 80}, caption, ui.mState == page ? kOpenTab : kGrayButton.Sized(30))) {
            ui.mState = page;
        }
    };
    tab(40, "매일보상", MenuState::DailyGift);
    tab(240, "매일미션", MenuState::DailyMission);
}

void DrawDay(Vec2 corner, const Picture& card, int day, int gems, bool is_received) {
    // The tint works through its lifetime: it covers the card and its caption, and ends with the
    // function.
    const gui::Tint tint(is_received ? kWhite : Color{0.65f, 0.65f, 0.65f, 1});
    gui::Texture({corner.x, corner.y, 70, 120}, card);
    gui::Label({corner.x + 3, corner.y + 50, 64, 62}, fmt::format("{}일차\n{}잼", day, gems),
               kCaption.Sized(16).Unwrapped());
}

std::string MissionStanding() {
    constexpr std::string_view kLines =
        "\n\n나의 미션 연속 수행일 수 : {}\n오늘의 미션 보상 : {}\n오늘의 미션 보상까지 : {}";
    const std::int64_t level = moneymanager::DailyMissionLevel;
    // The level -1 stands for no mission data and gives an X on each line instead of a negative
    // reward.
    if (level == -1) return fmt::format(kLines, "X", "X", "X");

    const std::int64_t fevers_left = std::int64_t{kMissionFevers} - moneymanager::DailyMissionCompleteCount;
    // The reward grows with the streak: level 3 pays three times kMissionGemsPerLevel.
    return fmt::format(kLines, level, fmt::format("{}잼", level * kMissionGemsPerLevel),
                       fevers_left == 0 ? "미션완료" : fmt::format("피버 {}번", fevers_left));
}

}  // namespace

void ingameUI::GUI_DailyGift() {
    DrawDailyFrame(*this, "매일매일 출석선물");
    const gui::Group content(kDailyContent);
    const int received = moneymanager::DailyGiftLevel;

    // A level below 0 is shown as 0 days.
    gui::Label({40, 42, 420, 70},
               fmt::format("7일동안 매일매일 공짜잼을 선물로!\n나의 출석일 수 : {}일", std::max(received, 0)), kNote);
    gui::Label({40, 272, 560, 70},
               "VIP회원이 되면 공짜잼이 추가로 주어집니다!\n한번 놓치면 그날의 추가잼은 받을 수 없습니다!", kNote);
    for (int day = 1; const DailyGift& reward : kDailyGifts) {
        // Cards are 70 wide and 80 apart: day 1 starts at x 40, day 2 at 120.
        const float x = 40 + 80 * static_cast<float>(day - 1);
        DrawDay({x, 120}, kDay, day, reward.gems, day <= received);
        // The bonus row follows the present VIP state, so the same day can be white above and grey
        // here.
        DrawDay({x, 360}, kVipDay, day, reward.vip_bonus, day <= received && IsVIPUser);
        ++day;
    }
    gui::Texture({30, 500, 252, 162}, kGiftIllustration);
    if (gui::Button({300, 545, 290, 80}, "출석보상 받기", Buy_Money_Button_Img.Sized(30))) {
        // Comes first, so that a popup set by the routine stays on top of the waiting text.
        SetPopup(Popup_str_Wait);
        StartRoutine(RequestDailyGiftDate());
    }
}

void ingameUI::GUI_DailyMission() {
    DrawDailyFrame(*this, "매일매일 미션보상");
    const gui::Group content(kDailyContent);

    gui::Texture({180, 28, 280, 180}, kMissionIllustration);
    // Terms and standing form one label; the line breaks at the head of MissionStanding keep them
    // apart.
    gui::Label({20, 220, 600, 360},
               "매일매일 미션 이벤트!\n\n하루에 한번, '피버 5번 달성하기' 미션을 수행하면 공짜잼을!\n"
               "연달아 달성하면 보상이 늘어납니다!\n\n이벤트 기간 :\n2019년 11월 20일 ~ 12월 13일 (총 15000잼)" +
                   MissionStanding(),
               kPanelText.Aligned(kTopCentre).Unwrapped());
    if (gui::Button({175, 580, 290, 80}, "미션날짜 갱신", Buy_Money_Button_Img.Sized(30))) {
        SetPopup(Popup_str_Wait);
        StartRoutine(RequestDailyMissionDate());
    }
}
