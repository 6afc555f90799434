/*
 * Draws the front dialog and the front banner of the queues that LocalDialogs keeps. Nothing of
 * the layout is stored: on each call DrawDialog adds up the heights of the rows, centres the panel
 * and walks `y` down through the same rows. Buttons are drawn and answered in one step, and a
 * press ends in `Close`. The ages behind the progress bar and the banner's slide are only read
 * here.
 */
#include "app/themed_dialogs.h"

#include "engine/text_layout.h"
#include "shell/theme.h"

namespace {

const Picture kTitleStrip{"UI/title_strip"};
const Picture kAppIcon{"Icon/144X144X1"};
const Picture kProgressFrame{"UI/fever_frame"};
const Picture kProgressFill{"UI/fever_fill"};

constexpr TextStyle kBody = kPanelText.Sized(24).Colored(kInk).Verbatim();

// A dialog's rows, top to bottom.
constexpr float kLeft = 45;
// With `kLeft` on both sides this makes 640. The picture and the buttons are placed around the
// screen's centre instead, so they line up with the panel on a screen of that width.
constexpr float kWidth = 550;
constexpr float kMargin = 30;
constexpr float kInnerWidth = kWidth - 2 * kMargin;
constexpr float kTitleHeight = 70;
constexpr float kPictureHeight = 170;
constexpr float kLeastTextHeight = 70;
constexpr float kMostTextHeight = 560;
constexpr float kProgressHeight = 30;
constexpr Vec2 kButtonSize{200, 72};
constexpr float kGap = 22;

constexpr float kBannerSlideSeconds = 0.25f;
constexpr Rect kBanner{20, 12, 600, 96};

void DrawProgress(Rect rect, float progress) {
    gui::Texture(rect, kProgressFrame);
    // The group cuts off the fill, which is drawn inside it at full width, so the picture is
    // uncovered and not squeezed. At a progress of 0.5, a bar 490 wide shows its first 245.
    const gui::Group filled({rect.x, rect.y, rect.width * progress, rect.height});
    gui::Texture({0, 0, rect.width, rect.height}, kProgressFill);
}

}  // namespace

void ThemedDialogs::OnGui() {
    if (dialogs_.empty() && banners_.empty()) return;
    const gui::Depth in_front(depth::kOutsideParty);
    if (!dialogs_.empty()) DrawDialog(dialogs_.front());
    if (!banners_.empty()) DrawBanner();
}

void ThemedDialogs::DrawDialog(const Dialog& dialog) {
    // A row that is absent has no height and no gap, so `y` can be moved on by its room in either
    // case.
    const float picture_room = dialog.picture ? kPictureHeight + kGap : 0;
    const float progress_room = dialog.seconds > 0 ? kProgressHeight + kGap : 0;
    const float text_height =
        std::clamp(MeasureText(dialog.text, kBody, kInnerWidth).y + 4, kLeastTextHeight, kMostTextHeight);
    // This sum must name the same rows as the drawing below, or the buttons miss the panel's foot.
    // The shortest dialog has no picture or progress bar and comes to 70 + 22 + 70 + 22 + 72 + 30
    // = 286.
    const float height =
        kTitleHeight + kGap + picture_room + text_height + kGap + progress_room + kButtonSize.y + kMargin;
    const float middle = kScreen.Centre().x;
    float y = (kScreen.height - height) / 2;

    Shade(kScreen, dialog.seconds > 0 ? 0.85f : 0.6f);
    gui::Blocker(kScreen);
    gui::Texture({kLeft, y, kWidth, height}, kPanel);
    gui::Texture({kLeft, y, kWidth, kTitleHeight}, kTitleStrip);
    gui::Label({kLeft, y, kWidth, kTitleHeight}, dialog.title, kCaption.Sized(30));
    y += kTitleHeight + kGap;

    if (dialog.picture) {
        // Scaled to the fixed height with its proportions kept: 300 by 340 becomes 150 by 170.
        const Vec2 size = dialog.picture.Size() * (kPictureHeight / dialog.picture.Size().y);
        gui::Texture(Rect::Around({middle, y + kPictureHeight / 2}, size), dialog.picture);
    }
    y += picture_room;
    gui::Label({kLeft + kMargin, y, kInnerWidth, text_height}, dialog.text, kBody);
    y += text_height + kGap;
    if (dialog.seconds > 0) {
        DrawProgress({kLeft + kMargin, y, kInnerWidth, kProgressHeight}, dialog_age_ / dialog.seconds);
    }
    y += progress_room;

    const auto button_at = [&](float x) { return Rect::Around({x, y + kButtonSize.y / 2}, kButtonSize); };
    // Each button's centre lies (200 + 22) / 2 = 111 from the middle, which leaves one gap between
    // the two.
    const float spread = (kButtonSize.x + kGap) / 2;
    // `dialog` refers to an entry of the queue, so closing comes last and nothing reads it
    // afterwards.
    if (dialog.accept.empty()) {
        if (gui::Button(button_at(middle), "닫기", Buy_Money_Button_Img)) Close(false);
    } else if (gui::Button(button_at(middle - spread), dialog.accept, Buy_Money_Button_Img)) {
        Close(true);
    } else if (gui::Button(button_at(middle + spread), "닫기", kGrayButton)) {
        Close(false);
    }
}

void ThemedDialogs::DrawBanner() const {
    // Climbs from 0 to 1 in the first quarter of a second and drops back to 0 in the last. In
    // between it is above 1, and the plate rests in place only if Lerp stops at its end value. At
    // 0 the plate is moved up by 12 + 96 = 108, just out of sight.
    const float shown = std::min(banner_age_, kBannerSeconds - banner_age_) / kBannerSlideSeconds;
    const Rect plate = kBanner.Moved({0, Lerp(-kBanner.Bottom(), 0, shown)});
    gui::Texture(plate, kPanel);
    gui::Texture({plate.x + 20, plate.y + 16, 62, 62}, kAppIcon);
    gui::Label({plate.x + 98, plate.y + 10, plate.width - 118, plate.height - 22}, banners_.front(),
               kBody.Aligned(kMiddleLeft));
}
