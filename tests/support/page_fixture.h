#pragma once

#include <optional>
#include <string_view>

#include "engine/draw_list.h"
#include "mainscreen/ingame_ui.h"
#include "support/game_test.h"

/// A test of the main screen's pages. It begins on a free play field with the achievements switched off, so that
/// no announcement interrupts it and no bonus changes its figures.
class PageFixture : public GameTest {
protected:
    void SetUp() override { Begin(); }
    void Begin();

    /// Opens the character cards from the bar, with `card` as high up as the list goes.
    void ShowCard(int card);
    /// Presses the highest text on the screen that contains `part`.
    void PressFirst(std::string_view part);
    /// Presses a button that asks for gems, and agrees.
    void Buy(std::string_view caption);
    void CloseByCross() { player->Tap({600, 197}); }
    /// Waits for the floating message with this text.
    void ExpectMessage(std::string_view text);

    /// The frontmost use of an asset on the screen.
    static std::optional<DrawItem> FindDrawn(std::string_view path);
    static Rect BoundsOf(const DrawItem& item) { return item.transform.Bounds(item.box); }

    Player* player = nullptr;
};
