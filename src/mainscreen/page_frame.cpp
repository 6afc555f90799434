/*
 * Draws what lies behind the content of pages and dialogs: a blocker for presses, shading and a
 * backdrop or panel. Callers draw their own controls afterwards, because anything drawn earlier
 * would be covered.
 */
#include "mainscreen/page_frame.h"

#include "mainscreen/hud.h"

namespace {

constexpr TextStyle kTitle = kCaption.Sized(35).Aligned(kTopCentre).Unwrapped();
/// A sliver of the play field would show here.
constexpr Rect kGapAboveBar{0, kPage.Bottom(), kPage.width, Hud::kBar.y - kPage.Bottom()};

}  // namespace

bool PageFrame(std::string_view title, const Picture& backdrop, Color title_color) {
    gui::Blocker(kPage);
    gui::Texture(kPage, backdrop);
    Shade(kGapAboveBar, 0.85f);
    gui::Label({76, 178, 488, 50}, title, kTitle.Colored(title_color));
    return gui::Button(kPageCloseButton, "", Exit_Button_Img);
}

void DialogFrame(Rect face) {
    gui::Blocker(kScreen);
    Shade();
    gui::Texture(face.Grown(kPanelRim), kPanel);
}
