/*
 * Shows the mission's terms with the player's standing below them, read afresh at each drawing.
 * The button only starts the routine that asks for the mission date.
 */
#include <fmt/core.h>

#include "bonusgames/rewards/daily_rules.h"
#include "economy/moneymanager.h"
#include "mainscreen/daily_frame.h"
#include "mainscreen/ingame_ui.h"
#include "shell/theme.h"

namespace {

const Picture kMissionIllustration{"UI/daily_mission"};

std::string MissionStanding() {
    // Opens with two line breaks because it is joined to the event text in a single label.
    constexpr std::string_view kLines =
        "\n\n나의 미션 연속 수행일 수 : {}\n오늘의 미션 보상 : {}\n오늘의 미션 보상까지 : {}";
    const std::int64_t level = moneymanager::DailyMissionLevel;
    // Level -1 means there is no standing to show, so it must not reach the reward's
    // multiplication.
    if (level == -1) return fmt::format(kLines, "X", "X", "X");

    // With 5 fevers needed and 2 done, the last line asks for 3 more; at 0 it reports completion.
    const std::int64_t fevers_left = std::int64_t{kMissionFevers} - moneymanager::DailyMissionCompleteCount;
    return fmt::format(kLines, level, fmt::format("{}잼", level * kMissionGemsPerLevel),
                       fevers_left == 0 ? "미션완료" : fmt::format("피버 {}번", fevers_left));
}

}  // namespace

void ingameUI::GUI_DailyMission() {
    DrawDailyFrame(*this, "매일매일 미션보상");
    const gui::Group content(kDailyContent);

    gui::Texture({180, 28, 280, 180}, kMissionIllustration);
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
