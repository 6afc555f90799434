#pragma once

#include <string_view>

#include "engine/node.h"

/// A panel that slides in from the left edge of the screen, with the tab that opens and closes it. Whether it is
/// open, and what a tap on the tab means, is its owner's business:
///
///     if (panel_.TabTapped()) SetMenu(!isShow && !UI->isOnMenu());
///     panel_.Slide(isShow);
class SidePanel {
public:
    struct Look {
        /// How far it slides out.
        float width = 0;
        /// Where the tab answers while the panel is closed.
        Rect tab{};
        std::string_view tab_picture{};
        std::string_view caption{};
    };

    static constexpr Look kBank{340, {0, 305, 75, 169}, "UI/tab_bank", "은\n행"};
    static constexpr Look kAchievements{470, {0, 475, 60, 169}, "UI/tab_achievements", "업\n적"};
    static constexpr Look kBuilding{340, {0, 645, 60, 169}, "UI/tab_building", "건\n물"};

    explicit SidePanel(const Look& look);

    /// The parent for all that is on the panel, which is placed where it stands on the screen when the panel is open.
    /// It is inactive while the panel is out of sight.
    Node& Content() { return content_; }

    /// For the owner to poll once a frame: true when a press that began on the tab ends on it. A press that begins
    /// while `accepts_press` is false, or on a GUI control, does not count.
    bool TabTapped(bool accepts_press = true);

    /// Once a frame: goes half the way that is left, and lies in front of the HUD unless it is closed.
    void Slide(bool open);

    /// The screen x of the panel's right edge, where the tab begins: 0 when closed.
    float Edge() const { return root_.position.x + look_.width; }

private:
    Rect ButtonRect() const { return look_.tab.Moved({Edge(), 0}); }

    Look look_;
    Node root_;
    Sprite tab_;
    Text caption_;
    Node content_;
    bool isAppearButtonDown = false;
};
