#include "mainscreen/page_frame.h"

namespace {

constexpr TextStyle kTitle = kCaption.Sized(35).Aligned(kTopCentre).Unwrapped();

}  // namespace

bool PageFrame(std::string_view title, const Picture& backdrop, Color title_color) {
    gui::Blocker(kPage);
    gui::Texture(kPage, backdrop);
    gui::Label({76, 178, 488, 50}, title, kTitle.Colored(title_color));
    return gui::Button({570, 165, 61, 65}, "", Exit_Button_Img);
}
