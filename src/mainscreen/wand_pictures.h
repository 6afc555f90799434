#pragma once

#include "engine/picture.h"

// The 550 wands share 98 pictures. From row 60 on, each wears the decoration of its band over the picture.

inline constexpr int kFirstDecoratedWand = 60;
inline constexpr int kWandDecorationCount = 9;

/// Which of the nine decorations belongs to a wand row, from 0. The undecorated rows count to the first band.
int WandDecorationBand(int row);

/// What is drawn over the wand's picture, in the same rectangle: no picture for an undecorated row.
Picture WandDecoration(int row);

/// Draws a wand with its decoration in the GUI, head up.
void DrawWand(Rect rect, int row);

/// The same turned a quarter turn clockwise, so that it fills `rect` with its head to the right.
void DrawLyingWand(Rect rect, int row);
