#pragma once

#include <array>
#include <deque>
#include <string_view>

#include "engine/buttons.h"
#include "shell/side_panel.h"

/// The pictures and buttons of the achievements' side panel, for AbilityUI to drive.
class AchievementPanel {
public:
    /// The button of one tier's treasure draw.
    struct DrawButton {
        DrawButton(Node& parent, int tier, std::string_view metal);

        UIButton button;
        Text label;
    };

    /// Makes an icon for each entry of the loaded catalogue.
    AchievementPanel();

    /// Pages count from 1.
    void ShowPage(int page);
    /// Brings the count and the icons' lights up to date.
    void ShowProgress();
    /// In the order of their tiers.
    std::array<DrawButton*, 4> DrawButtons() { return {&SlotBronze, &SlotSilver, &SlotGold, &SlotPlatinum}; }

    SidePanel frame;
    ScreenPicture BG;
    Text title;
    Text CompleteRate;
    UIButton PrevPage;
    UIButton NextPage;
    DrawButton SlotBronze;
    DrawButton SlotSilver;
    DrawButton SlotGold;
    DrawButton SlotPlatinum;
    /// In catalogue order. Only those of the shown page are active.
    std::deque<UIButton> AbilityIcons;
};
