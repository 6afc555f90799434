/*
 * Draws the wealth and donation rankings and handles their buttons. Both tabs hand a Ranking to
 * DrawRanking, which shows the message or calls back for the texts of each visible row. Starting
 * the wealth request is left to the caller, while the donation tab starts its own.
 */
#include <fmt/core.h>

#include "mainscreen/ingame_ui.h"
#include "shell/network_constant.h"
#include "social/nuvra_ui.h"
#include "social/rank_rows.h"

namespace {

constexpr RankRowLayout kWealthRow{.potion = {320, 56, 50, 50}, .wand = {389, 71, 201, 30}, .largest_score_size = 40};
constexpr Rect kRefreshButton{329, 923, 291, 71};

const Picture kEmptyRankingMark{"UI/vip_crown"};

/// The panel with the message, or with the rows that can be seen.
template <class Ranking, class DrawRow>
void DrawRanking(const Ranking& ranking, DrawRow draw_row) {
    gui::Texture(kRankingList, kListPanel);
    if (!ranking.List) {
        // With neither a list nor a message, the mark fills the panel and the label below it draws
        // an empty text.
        if (ranking.Message.empty()) DrawEmptyListMark(kRankingList, kEmptyRankingMark);
        gui::Label({50, 192, 540, 708}, ranking.Message, kPanelText.Colored(kDarkTextColor).Sized(35).Verbatim());
        return;
    }
    const gui::Group list(kRankingList);
    const int count = static_cast<int>(ranking.List->size());
    for (const int index : ranking.scroll.VisibleRows(count, kRowHeight, kRankingList.height)) {
        const JsonValue& row = (*ranking.List)[static_cast<std::size_t>(index)];
        const float y = ranking.scroll.RowTop(index, kRowHeight);
        DrawRowBackdrop({0, y, 640, kRowHeight}, index, IsOwnRow(row));
        draw_row(row, index, y);
    }
}

void DrawDonationRow(const JsonValue& row, int index, float y) {
    // The place shown is the row's position in the list, index 0 being the 1st, so the rows must
    // arrive in ranking order.
    gui::Label({50, y + 20, 540, 40}, fmt::format("{}등  {}", index + 1, ShownMember(row, "nickname")),
               kRowText.Sized(25).Aligned(kTopLeft));
    gui::Label({50, y + 62, 540, 42},
               fmt::format("횟수 : {} / 점수 : {}", ShownMember(row, "donateCount"), ShownMember(row, "donateScore")),
               kRowText.Sized(25).Aligned(kBottomRight));
}

}  // namespace

// Opens the popup as a side effect, so callers ask only once a button has been pressed.
bool NuvraUI::RequireNickname() {
    if (!NetworkConstant::IsNoneNickname()) return true;
    UI->SetPopup(ingameUI::Popup_str_SetNickname);
    return false;
}

bool NuvraUI::GUI_WealthRanking(const Ranking& ranking, bool shows_floors) {
    DrawRanking(ranking, [shows_floors](const JsonValue& row, int index, float y) {
        const std::optional<int> levels = row["score"].ToInt();
        DrawRankRow(row, index, y, kWealthRow, shows_floors && levels ? FloorsText(*levels) : "");
    });

    const int countdown = ranking.Countdown();
    gui::Label({20, 900, 300, 118},
               "갱신 가능까지 : " + (countdown < 1 ? "갱신 가능" : fmt::format("{:02}", countdown)),
               {.size = 25, .align = kMiddleLeft, .wrap = false});
    // The order matters: while a request runs or the countdown lasts, the button is not drawn at
    // all, and the nickname popup can open only after a press. True tells the caller to refresh.
    return !isRankLoading && countdown < 1 && gui::Button(kRefreshButton, "갱신", Buy_Money_Button_Img) &&
           RequireNickname();
}

void NuvraUI::GUI_RankDonate() {
    DrawRanking(RankDonate, DrawDonationRow);
    // The button comes first in the condition so that it is drawn even while the popup is open,
    // when a press does nothing.
    if (gui::Button({20, 923, 291, 71}, "재산기부", Buy_Money_Button_Img) && !isDonatePopup && RequireNickname()) {
        StartRoutine(RequestDonateCheck());
    }
    const int countdown = RankDonate.Countdown();
    const std::string caption = countdown < 1 ? "갱신하기" : fmt::format("갱신까지 : {:02}", countdown);
    if (gui::Button(kRefreshButton, caption, Buy_Money_Button_Img) && RequireNickname()) RefreshDonateRank();

    // Drawn last, to lie over the list and the buttons.
    if (isDonatePopup) GUI_DonatePopup();
}
