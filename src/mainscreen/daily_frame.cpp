/*
 * Draws the surroundings of both daily pages and switches between them through the mState of the
 * ui, which also decides which tab is blue.
 */
#include "mainscreen/daily_frame.h"

#include "mainscreen/page_frame.h"
#include "mainscreen/shop_parts.h"

namespace {

using MenuState = ingameUI::MenuState;

const gui::ButtonStyle kOpenTab = ButtonStyleOf("UI/button_blue").Sized(30);

}  // namespace

void DrawDailyFrame(ingameUI& ui, std::string_view title) {
    if (PageFrame(title)) ui.SetMenuOff();
    DrawGemBalance();
    const auto tab = [&](float x, std::string_view caption, MenuState page) {
        // The open page's tab still takes presses; they set the same page again.
        if (gui::Button({x, 922, 160, 80}, caption, ui.mState == page ? kOpenTab : kGrayButton.Sized(30))) {
            ui.mState = page;
        }
    };
    tab(40, "매일보상", MenuState::DailyGift);
    tab(240, "매일미션", MenuState::DailyMission);
}
