/*
 * Draws the screens of the rank war: the notice of its suspension, the current or previous score
 * list, the hall of fame table and one team's half of a row in the sub list. Drawing and input are
 * one pass, so a pressed refresh button starts its request in the middle of drawing. The two full
 * lists share DrawWarList and the one rankwar_scroll, and each passes a callback that writes its
 * texts over the common backdrop.
 */
#include <fmt/core.h>

#include "engine/clock.h"
#include "engine/text.h"
#include "social/nuvra_ui.h"
#include "social/rank_rows.h"

namespace {

constexpr Rect kWarPanel{0, 192, 640, 767};
constexpr TextStyle kPageText = kPanelText.Colored(kDarkTextColor).Verbatim();
constexpr RankRowLayout kScoreRow{
    .potion = {270, 56, 70, 70}, .wand = {343.5f, 64.5f, 268, 40}, .largest_score_size = 35};

struct Column {
    std::string_view head;
    std::string_view key;
    float x;
    float width;
};

// Each x is the sum of the widths before it, and the last column ends at 555 + 85 = 640, the width
// of the panel. Changing one width means moving all the columns after it. The keys are the member
// names looked up in a row.
constexpr Column kFameColumns[] = {
    {"등수", "rank", 0, 85},       {"닉네임", "nickname", 85, 130}, {"점수", "score", 215, 85},
    {"1등", "grade1", 300, 85},    {"2등", "grade2", 385, 85},      {"3등", "grade3", 470, 85},
    {"TOP10", "grade10", 555, 85},
};

/// It flashes, and is faint enough to lie under a row's texts.
Color VIP_Name_Color() {
    // Sine and cosine reach at most 0.8 here, but the tangent has no bound, so the cap matters for
    // blue: it is full from an absolute tangent of 1.25 on, since 1.25 * 0.8 = 1.
    const auto wave = [](double value) { return static_cast<float>(std::min(std::abs(value) * 0.8, 1.0)); };
    const double t = Time::RealNow();
    return {wave(std::sin(1.5 * t)), wave(std::cos(0.5 * t)), wave(std::tan(t)), 0.25f};
}

/// The panel, the title, and the lines at its left.
void DrawWarHeader(std::string_view title, std::string_view first_line, std::string_view second_line = "") {
    gui::Texture(kWarPanel, kListPanel);
    gui::Label({190, 202, 260, 50}, title, kRowText.Sized(35).Aligned(kCentre));
    gui::Label({20, 202, 165, 28}, first_line, kRowText.Sized(20));
    gui::Label({20, 232, 165, 28}, second_line, kRowText.Sized(20));
}

template <class DrawRow>
void DrawWarList(const NuvraUI::RankList& rows, const ScrollList& scroll, float row_height, std::string_view empty_text,
                 DrawRow draw_row) {
    // An absent list draws nothing, while a list without rows shows `empty_text`, so the two must
    // stay distinct.
    if (!rows) return;
    if (rows->empty()) return gui::Label(kWarList.Grown(-20), empty_text, kPageText.Sized(28));

    // Inside the group, positions count from the corner of kWarList, hence the row boxes start at
    // x 0. The object needs its name, as the rows have to be drawn while it lives.
    const gui::Group list(kWarList);
    for (const int index : scroll.VisibleRows(static_cast<int>(rows->size()), row_height, kWarList.height)) {
        const JsonValue& row = (*rows)[static_cast<std::size_t>(index)];
        const Rect box{0, scroll.RowTop(index, row_height), 640, row_height};
        DrawRowBackdrop(box, index, IsOwnRow(row));
        if (const int vip_level = row["vipLevel"].Int(); vip_level > 0) {
            gui::Label(box, fmt::format("VIP{}", vip_level),
                       kRowText.Aligned(kCentre).Sized(0.75f * row_height).Colored(VIP_Name_Color()));
        }
        draw_row(row, index, box.y);
    }
}

/// A hidden score keeps its first character.
std::string TeamScoreText(const JsonValue& score, const std::string& unit, bool hidden) {
    // A score in this unit is a number of seconds and is shown as a time span, without the unit
    // behind it.
    const bool is_time = unit == "초";
    std::string text = is_time ? FormatTimeSpan(score.Int() * DateTime::kTicksPerSecond) : ShownName(score.Text());
    // The unit is added after the masking and stays readable: 12500 becomes 1**** and then gets
    // its unit. In a time only the digits are replaced, so 12:34 would become 1X:XX.
    for (std::size_t i = 1; hidden && i < text.size(); ++i) {
        if (!is_time) {
            text[i] = '*';
        } else if (IsDigits({&text[i], 1})) {
            text[i] = 'X';
        }
    }
    return is_time ? text : text + unit;
}

}  // namespace

void NuvraUI::GUI_WarNotice() const {
    static const Picture kCloud{"Field/Cloud/chuseok"};
    static const Picture kSleepingFace{"Field/Cloud/face_blink"};
    constexpr Rect kCloudBox{130, 250, 380, 250};
    gui::Texture(kWarPanel, kListPanel);
    gui::Texture(kCloudBox, kCloud);
    // The face shares the cloud's box and must be drawn second, or the cloud would cover it.
    gui::Texture(kCloudBox, kSleepingFace);
    gui::Label({20, 192, 600, 767},
               mState == State::RankWar
                   ? "쩐의전쟁2를 잠정 중단합니다.\n\n업그레이드 된 시스템으로 다시 서비스 하도록 하겠습니다. "
                     "마음까지 넉넉해지는 풍성한 한가위 보내세요."
                   : "쩐의전쟁을 일시적으로 중단합니다.\n\n좀 더 발전 된 모습으로 다시 서비스 하도록 하겠습니다. "
                     "마음까지 넉넉해지는 풍성한 한가위 보내세요.",
               kPageText.Sized(18));
}

bool NuvraUI::GUI_WarRefreshButton(DateTime last_reply) const {
    // Counts down until the last reply is GetRankWarRefreshDelay() seconds old. This chooses only
    // the caption: a press during the countdown is still returned to the caller.
    const double left = last_reply.AddSeconds(GetRankWarRefreshDelay()).SecondsSince(Clock::Now());
    return gui::Button({510, 202, 100, 50}, left > 0 ? "갱신까지 : " + FormatNumber(left, "00") : "갱신",
                       Buy_Money_Button_Img.Sized(15));
}

void NuvraUI::GUI_DrawWarRankScore() {
    const bool is_before = mWarState == RankWarState::Before;
    const WarPeriod& period = is_before ? RankWarBefore : RankWarNow;
    const std::string_view untitled = is_before ? "전회차결과" : "실시간 점수";
    DrawWarHeader(period.Title.empty() ? untitled : period.Title,
                  "내 등수 : " + (period.MyRank == -1 ? "순위권 밖" : std::to_string(period.MyRank)),
                  period.Participants == -1 ? "" : fmt::format("참여인원 : {}", period.Participants));
    // The same timer and request serve both periods, whichever is shown.
    if (GUI_WarRefreshButton(RankWarRefreshTimer)) RequestWarRankGetScore();

    DrawWarList(period.ScoreList, rankwar_scroll, kWarRowHeight, "등록된 점수가 없습니다.",
                [](const JsonValue& row, int index, float y) {
                    // A row without a score gets no text, rather than a lone unit.
                    const std::string score = ShownMember(row, "score");
                    DrawRankRow(row, index, y, kScoreRow, score.empty() ? "" : score + "점");
                });
}

void NuvraUI::GUI_DrawWarRankResult() {
    constexpr TextStyle kCell = kRowText.Sized(18).Aligned(kCentre);
    DrawWarHeader("명예의 전당", RankWarResultMyScore == -1 ? "" : fmt::format("내 점수 : {}", RankWarResultMyScore));
    if (GUI_WarRefreshButton(RankWarResultRefreshTimer)) RequestWarRankGetResult();
    // The heads are drawn outside the list's group at a fixed height, so they stay in place while
    // the rows scroll.
    for (const Column& column : kFameColumns) gui::Label({column.x, 264, column.width, 30}, column.head, kCell);

    DrawWarList(RankWarResultList, rankwar_scroll, kFameRowHeight, "명예로운 자리의 최고에 오를 자는 누구인가!",
                [&](const JsonValue& row, int /*index*/, float y) {
                    for (const Column& column : kFameColumns) {
                        gui::Label({column.x, y, column.width, kFameRowHeight}, ShownMember(row, column.key), kCell);
                    }
                });
}

void NuvraUI::GUI_RankWarSubList(int index, float top, bool is_team1) const {
    // A negative index becomes a huge number in the cast, so the one comparison rejects it too.
    if (!RankWarSubList || static_cast<std::size_t>(index) >= RankWarSubList->size()) return;
    const JsonValue member = (*RankWarSubList)[static_cast<std::size_t>(index)][is_team1 ? "team1" : "team2"];
    const float x = is_team1 ? 0 : 320;
    // Drawn before the check for the member, so a missing team still fills its half of the row.
    DrawRowBackdrop({x, top, 320, kWarRowHeight}, index, IsOwnRow(member));
    if (!member.Exists()) return;

    // A scoreOpen of 1 hides the scores; without RankWarTotalInfo they are shown.
    const bool hidden = RankWarTotalInfo && (*RankWarTotalInfo)["scoreOpen"].Int() == 1;
    gui::Label({x + 10, top + 6, 300, 66},
               ShownMember(member, "nickname") + '\n' + TeamScoreText(member["score"], RankWarSubListUnit, hidden),
               kRowText.Sized(24).Aligned(kCentre));
    DrawItems({x + 28, top + 72, 50, 50}, member["item1"].ToInt().value_or(-1), {x + 88, top + 84, 201, 30},
              member["item2"].ToInt().value_or(-1));
}
