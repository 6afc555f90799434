#pragma once

#include <string_view>

#include "shell/theme.h"

// What all pages share:
//
//     if (PageFrame("마법약")) SetMenuOff();
//     gui::Group content(kPageContent);

inline constexpr Rect kPage{0, 143, 640, 871};
inline constexpr Rect kPageCloseButton{570, 165, 61, 65};
/// The page below its title band.
inline constexpr Rect kPageContent{0, 240, 640, 762};

inline const Picture Menu_BG{"UI/page"};
inline const Picture VIP_BG{"UI/page_vip"};

/// Draws the backdrop, through which no press passes, the title and the close button. True when that is pressed.
[[nodiscard]] bool PageFrame(std::string_view title, const Picture& backdrop = Menu_BG, Color title_color = kWhite);

/// Darkens the screen and takes its presses, and draws a dialog's panel on it. The rim lies outside `face`.
void DialogFrame(Rect face);
