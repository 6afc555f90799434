/*
 * Builds and lays out the two boards that carry a wheel, its start buttons and its labels. The
 * parts of RouletteBoard are created once, and all four tabs share one wheel and one stage; Show
 * then switches on what the chosen tab needs and hides the rest. ShowLastAttendance fills in the
 * attendance texts. Nothing here reacts to a press: the buttons are read from outside.
 */
#include "bonusgames/roulette/roulette_board.h"

#include "bonusgames/roulette/attendance_rules.h"
#include "bonusgames/roulette/prize_tables.h"
#include "mainscreen/page_frame.h"

namespace {

// Boards start hidden. Show turns the roulette board on, while the rebirth board waits for
// SetReadyRullet.
constexpr Node::Options kHiddenBoard{.depth = depth::kRouletteBoard, .active = false};

constexpr Rect kStage{12, 246, 616, 756};
// The axle lies on the vertical middle line of the stage: 12 + 616 / 2 = 320.
constexpr Vec2 kAxle{320, 540};
// Three labels share this line, and Show leaves exactly one of them active on each tab.
constexpr Rect kResultLine{42, 816, 556, 36};
constexpr Vec2 kTabSize{132, 64};

// Where a start button stands: alone, or in a pair with the video button.
constexpr float kAlone = 180, kLeft = 36, kRight = 324;

constexpr TextStyle kResultStyle{.size = 20, .align = kCentre, .wrap = false};

constexpr Color kIdleTab{0.8f, 0.8f, 0.8f, 1};

}  // namespace

// With a width of 280, a pair of buttons covers 36 to 316 and 324 to 604, and a lone one 180 to
// 460. Both layouts are centred on 320. `look` completes the name of the picture.
StartButton::StartButton(Node& parent, float x, const std::string& look, std::string caption_text)
    : UIButton(parent, {x, 860, 280, 84}, FaceOf("Roulette/start_" + look)),
      caption(*this, {76, 0, 190, 76}, std::move(caption_text), kCaption.Sized(30)) {}

PriceLabel::PriceLabel(StartButton& button, std::string price)
    : Text(button, {76, 44, 190, 24}, std::move(price), kCaption.Sized(18)) {
    // Lifts the button's caption to make room for the price below it. Each PriceLabel moves it
    // again, so a button should get only one.
    button.caption.position.y -= 12;
}

// Columns are 137 apart and tabs 132 wide, which leaves a gap of 5. Only the VIP tab has a trim
// picture; the others get an empty one.
TabButton::TabButton(Node& parent, int column, const std::string& look, std::string caption_text)
    : UIButton(parent, {14 + 137 * static_cast<float>(column), 170, kTabSize.x, kTabSize.y},
               {.normal = "Roulette/tab_" + look, .sound = kButtonSound}),
      trim_(*this, {0, 0, kTabSize.x, kTabSize.y}, look == "vip" ? Picture("Roulette/tab_vip_trim") : Picture()),
      caption_(*this, {42, 0, 84, 60}, std::move(caption_text), kCaption.Sized(22)) {}

// The text starts empty and is filled in later. The font size is a parameter because the strip
// holds either the two-line attendance rule or the single VIP line.
NoteStrip::NoteStrip(Node& parent, float font_size)
    : ScreenPicture(parent, {32, 950, 576, 44}, "Roulette/note_strip"),
      Label(*this, {10, 0, 556, 44}, "", kResultStyle.Sized(font_size)) {}

// Members are constructed in the order the class declares them, not in the order of this list. The
// price labels and the VIP caption attach to buttons, so those buttons must be declared ahead of
// them.
RouletteBoard::RouletteBoard()
    : Node(Overlay(), kHiddenBoard),
      Rullet_BG(*this, kPage, {}),
      stage_(*this, kStage, {}),
      Rullet_Spinner(*this, kAxle, WheelLook::Normal()),
      Rullet_Tab_Normal_Button(*this, 0, "normal", "일반"),
      Rullet_Tab_Today_Button(*this, 1, "today", "출석"),
      Rullet_Tab_Point_Button(*this, 2, "point", "포인트"),
      Rullet_Tab_VIP_Button(*this, 3, "vip", "VIP"),
      Rullet_Cancel_Button(*this, kPageCloseButton, FaceOf("UI/close")),
      Rullet_Start_Button(*this, kLeft, "normal", "돌리기"),
      Rullet_Start_ADs_Button(*this, kRight, "ad", "광고 룰렛"),
      Rullet_Today_Start_Button(*this, kAlone, "today", "돌리기"),
      Rullet_Point_Start_Button(*this, kAlone, "point", "돌리기"),
      Rullet_VIP_Start_Button(*this, kLeft, "vip", "돌리기"),
      Rullet_VIP_Start_ADs_Button(*this, kRight, "ad", "광고 룰렛"),
      VIPButton(*this, {530, 712, 84, 88}, FaceOf("Roulette/vip_room")),
      Rullet_VIP_Price_Label(Rullet_VIP_Start_Button, ""),
      Rullet_LastResult_Label(*this, kResultLine, "마지막 당첨 내용 : -", kResultStyle),
      Rullet_LastPlay_Label(*this, kResultLine, "", kResultStyle),
      Rullet_LeftPoint_Label(*this, kResultLine, "", kResultStyle),
      attendance_rule(*this, 16),
      Rullet_VIP_LEVEL_Label(*this, 20),
      normal_price_(Rullet_Start_Button, std::string(kNormalSpinGems) + "잼"),
      point_price_(Rullet_Point_Start_Button, std::to_string(kPointSpinWingGems) + "포인트"),
      vip_caption_(VIPButton, {0, 48, 84, 30}, "VIP", kCaption.Sized(22)) {}

void RouletteBoard::Show(Tab tab) {
    const bool normal = tab == Tab::Normal, today = tab == Tab::Today, point = tab == Tab::Point, vip = tab == Tab::VIP;
    active = true;
    Rullet_BG.picture = vip ? VIP_BG : Menu_BG;
    stage_.picture = vip ? "Roulette/board_vip" : "Roulette/board";
    // Indexed by the numeric value of `tab`, so the order must match the Tab enum. A tab without
    // an entry makes `at` throw.
    constexpr std::array kLooks{WheelLook::Normal, WheelLook::Today, WheelLook::Point, WheelLook::VIP};
    Rullet_Spinner.SetLook(kLooks.at(static_cast<std::size_t>(tab))());

    Rullet_Tab_Normal_Button.SetTint(normal ? kWhite : kIdleTab);
    Rullet_Tab_Today_Button.SetTint(today ? kWhite : kIdleTab);
    Rullet_Tab_Point_Button.SetTint(point ? kWhite : kIdleTab);
    Rullet_Tab_VIP_Button.SetTint(vip ? kBlack : kHalfBright);

    // These switches also decide what can be pressed: ServeButtons tests the buttons of all tabs
    // and relies on hidden ones never being down.
    Rullet_Start_Button.active = Rullet_Start_ADs_Button.active = normal;
    Rullet_Today_Start_Button.active = Rullet_LastPlay_Label.active = attendance_rule.active = today;
    Rullet_Point_Start_Button.active = Rullet_LeftPoint_Label.active = point;
    Rullet_VIP_Start_Button.active = Rullet_VIP_Start_ADs_Button.active = vip;
    VIPButton.active = Rullet_VIP_LEVEL_Label.active = vip;
    // Normal and VIP share this label, and its text isn't reset here, so the last result stays
    // when the player changes between them.
    Rullet_LastResult_Label.active = normal || vip;
}

// Called whenever a tab opens, even one that hides both texts, so they are ready before the
// attendance tab is shown.
void RouletteBoard::ShowLastAttendance(DateTime last_spin, bool vip) {
    Rullet_LastPlay_Label.text = "마지막 받은 시간 : " + SpinTimeText(last_spin);
    attendance_rule.Label.text = AttendanceRuleText(last_spin, vip);
}

// There are no tabs here, so the wheel gets its look once, at construction.
RebirthBoard::RebirthBoard()
    : Node(Overlay(), kHiddenBoard),
      backdrop_(*this, kPage, {.normal = VIP_BG}),
      stage_(*this, kStage, "Roulette/board_rebirth"),
      title_(*this, {80, 165, 480, 65}, "환생룰렛", kCaption.Sized(35)),
      RulletRebirth_Spinner(*this, kAxle, WheelLook::Rebirth()),
      RulletRebirth_Start_Button(*this, kAlone, "rebirth", "돌리기"),
      RulletRebirth_Cancel_Button(*this, kPageCloseButton, FaceOf("UI/close")) {}
