/*
 * Lays out the panel that sells floors and the house on the field, then writes into them whatever
 * values the caller passes. The constructor places the widgets with their fixed captions; floor
 * count, prices and wallet stay blank until the Show methods fill them. Nothing here reads the
 * game's state, so the caller must call again after a change. The house's jump is a clip set up in
 * the constructor, which moves only while Update is called.
 */
#include "playfield/building_view.h"

#include "playfield/field_layout.h"
#include "shell/theme.h"

namespace {

/// Right of a build button's icon, and the two lines of that.
constexpr Rect kCaptionBox{70, 5, 228, 56};
constexpr Rect kUpperLine{70, 8, 228, 25};
// The upper line ends at 8 + 25 = 33, where this one begins; it ends at 58, inside the caption
// box's 5 to 61.
constexpr Rect kLowerLine{70, 33, 228, 25};
constexpr TextStyle kBuildCaption = kCaption.Sized(21).Unwrapped();
constexpr TextStyle kSmallCaption = kCaption.Sized(17).Unwrapped();
constexpr TextStyle kPlain{.align = kCentre, .wrap = false};

}  // namespace

// Members are built in the order the header declares them, so the panel must stay ahead of its
// buttons, and each button or the house ahead of its labels.
BuildingView::BuildingView()
    : panel(SidePanel::kBuilding),
      backdrop(panel.Content(), {0, 400, 340, 620}, "Field/building_panel"),
      Button_Build(panel.Content(), {14, 760, 308, 72}, FaceOf("Field/build_one")),
      Button_Build_100(panel.Content(), {14, 842, 308, 72}, FaceOf("Field/build_ten")),
      Button_Build_10000(panel.Content(), {14, 924, 308, 72}, FaceOf("Field/build_all")),
      Button_Post(panel.Content(), {14, 660, 140, 56}, FaceOf("UI/button_blue")),
      Button_Rankwar(panel.Content(), {160, 660, 162, 56}, FaceOf("UI/button_gray")),
      RankWarScore_Label(Button_Rankwar, {8, 0, 146, 50}, "", kSmallCaption),
      RankWarTimer_Label(panel.Content(), {14, 718, 308, 38}, "", kPlain.Sized(16).Colored(kInk).Verbatim()),
      Label_Floor(panel.Content(), {164, 450, 148, 42}, "", kPlain.Sized(28)),
      Label_TotalMoney(panel.Content(), {52, 614, 256, 36}, "", kPlain.Sized(20).Colored(kGold)),
      one_level_caption_(Button_Build, kUpperLine, "+10층", kBuildCaption),
      Label_Price(Button_Build, kLowerLine, "", kBuildCaption),
      Label_Price_100(Button_Build_100, kCaptionBox, "", kBuildCaption),
      build_all_caption_(Button_Build_10000, kCaptionBox, "가능한 만큼 증축\n최대 +10000층", kBuildCaption),
      post_caption_(Button_Post, {8, 0, 124, 50}, "스토리에 자랑", kSmallCaption),
      house_(Node::World(), "Field/building",
             {.position = {302, 720}, .pivot = kBottomCentre, .depth = field_depth::kBuilding}),
      Label_OutUI_Floor(house_, Rect::Around({0, -76}, {110, 28}), "", kPlain.Sized(18)),
      growth_{.length = 0.6f, .pose = [this](float progress) {
                  // A wobble of 1 gives a stretch of 0.08: width 0.96, height 1.08. The pivot is
                  // at the bottom centre, so the house stays on the ground.
                  const float stretch = 0.08f * Wobble(progress);
                  house_.scale = {1 - stretch / 2, 1 + stretch};
              }} {}

void BuildingView::ShowFloors(const std::string& floors) {
    Label_Floor.text = floors;
    Label_OutUI_Floor.text = floors;
}

void BuildingView::ShowPrices(Money one_level, Money ten_levels) {
    Label_Price.text = one_level.ToWon();
    // One level is ten floors, so the price of ten levels belongs to the +100 caption.
    Label_Price_100.text = "+100층\n" + ten_levels.ToWon();
}

void BuildingView::ShowWallet(Money wallet) {
    // The text is rebuilt only when the amount differs from the one last shown.
    if (shown_wallet_.Changed(wallet)) Label_TotalMoney.text = wallet.ToWon();
}

void BuildingView::ShowBusy(bool busy) {
    for (UIButton* button : {&Button_Build, &Button_Build_100, &Button_Build_10000}) {
        // Only the tint changes; the buttons are not disabled here.
        button->color = busy ? kUnavailable : ScreenPicture::kNeutral;
    }
}
