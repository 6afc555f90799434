#pragma once

#include "engine/buttons.h"
#include "engine/gui.h"

// The colours, pictures, sounds and styles that many screens share, and what lies in front of what.

// Colours.

/// The dark brown of every outline in the art.
inline constexpr Color kInk = Color::Hex(0x5B3A24);
inline constexpr Color kGold = Color::Hex(0xFFE98A);
/// Text on the cream panels and rows.
inline constexpr Color kPanelTextColor{0.54f, 0.53f, 0.43f, 1};
inline constexpr Color kDarkTextColor{0.22f, 0.22f, 0.23f, 1};

/// The tint of what is switched off or not yet earned.
inline constexpr Color kHalfBright{0.5f, 0.5f, 0.5f, 1};
/// The `color` of a node button that is out of use for now.
inline constexpr Color kUnavailable{0.23f, 0.23f, 0.23f, 0.5f};

// Sounds.

inline constexpr Sound kButtonSound{"Sound/button"};
inline constexpr Sound MessageSound{"Sound/message"};
inline constexpr Sound ErrorMessageSound{"Sound/error"};

// Pictures.

inline const Picture BlackBG{"UI/black"};
inline const Picture kPanel{"UI/panel"};
/// How far the rim of `kPanel` reaches beyond its face.
inline constexpr float kPanelRim = 12;
inline const Picture Dotted_Line{"UI/dotted_line"};
inline const Picture kScrollBar{"UI/scroll_bar"};
inline const Picture WhiteBox{"UI/white"};
/// Where a picture that fills the screen goes. Such pictures are wider than the screen.
inline constexpr Rect kBackdropRect{-60, 0, 760, 1136};

// Texts. Derive others with Sized, Colored and Aligned.

inline constexpr TextStyle kPanelText{.size = 22, .color = kPanelTextColor, .align = kCentre};
/// White with a rim: for buttons, and for anything written over the play field.
inline constexpr TextStyle kCaption{.size = 25, .align = kCentre, .outline = kInk};

// Controls.

/// The two faces "<path>_0" and "<path>_1" of a button that is a node.
inline ButtonFace FaceOf(const std::string& path) {
    return {path + "_0", path + "_1", kButtonSound};
}

/// The same for a GUI button.
inline gui::ButtonStyle ButtonStyleOf(const std::string& path) {
    return {.normal = path + "_0", .pressed = path + "_1", .text = kCaption, .sound = kButtonSound};
}

inline const gui::ButtonStyle Buy_Money_Button_Img = ButtonStyleOf("UI/button");
inline const gui::ButtonStyle Exit_Button_Img = ButtonStyleOf("UI/close");
inline const gui::ButtonStyle kGrayButton = ButtonStyleOf("UI/button_gray");
inline const gui::ButtonStyle kGreenButton = ButtonStyleOf("UI/button_green");
inline const gui::FieldStyle kTextField{.backdrop = "UI/field", .text = {.size = 25, .align = kCentre}};

/// Darkens what lies under a dialog or in a row that can't be bought.
inline void Shade(Rect rect = kScreen, float opacity = 0.5f) {
    gui::Texture(rect, BlackBG, kWhite.WithAlpha(opacity));
}

/// Depths, back to front within each layer. The play field alone is in the world layer.
namespace depth {

// Under Node::Overlay().
inline constexpr float kFloatingTexts = 90;
inline constexpr float kHud = 70;
inline constexpr float kClosedSidePanel = 60;
inline constexpr float kPickups = 50;
inline constexpr float kOpenSidePanel = 40;
inline constexpr float kRouletteBoard = 30;

// For gui::Depth.
inline constexpr int kFeverGauge = 5;
inline constexpr int kPage = 4;
/// The reward choosers and the bingo result, in front of whatever page is open, the social screen included.
inline constexpr int kOverPage = 3;
inline constexpr int kPopup = 2;
inline constexpr int kDialog = 1;
inline constexpr int kAnnouncement = 0;
inline constexpr int kOutsideParty = -100;

}  // namespace depth
