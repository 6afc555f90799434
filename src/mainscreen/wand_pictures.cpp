/*
 * Picks the decoration for a wand row and draws it over the wand's icon, upright or lying on its
 * side.
 */
#include "mainscreen/wand_pictures.h"

#include <algorithm>
#include <array>

#include "engine/gui.h"
#include "mainscreen/ingame_ui.h"

namespace {

/// The first row of each band after the first.
constexpr std::array<int, kWandDecorationCount - 1> kBandStarts{121, 181, 241, 273, 328, 384, 456, 511};

}  // namespace

int WandDecorationBand(int row) {
    // Counts the starts at or below the row: row 120 gives 0, row 121 gives 1, and 511 onwards
    // gives 8.
    return static_cast<int>(std::ranges::upper_bound(kBandStarts, row) - kBandStarts.begin());
}

Picture WandDecoration(int row) {
    return row >= kFirstDecoratedWand ? ingameUI::GetMenu2Extra(row) : Picture();
}

void DrawWand(Rect rect, int row) {
    gui::Texture(rect, ingameUI::GetMenu2Icon(row));
    gui::Texture(rect, WandDecoration(row));
}

void DrawLyingWand(Rect rect, int row) {
    const gui::Rotation quarter_turn(90, rect.Centre());
    // Width and height are swapped because the turn swaps them back.
    DrawWand(Rect::Around(rect.Centre(), {rect.height, rect.width}), row);
}
