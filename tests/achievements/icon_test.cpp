/*
 * Composes a 4 by 2 sheet with a 3 by 1 overlay, whose columns 1 and 2 land in sheet columns 2 and
 * 3 of row 0, the bottom.
 */
#include "achievements/icon.h"

#include <gtest/gtest.h>

namespace {

TEST(AchievementIcon, TheOverlayIsBlendedIntoTheBottomRightCorner) {
    constexpr Pixel kBlue{0, 0, 200, 255}, kGreen{0, 255, 0, 255};
    Image sheet(4, 2), overlay(3, 1);
    std::ranges::fill(sheet.Memory(), kBlue);
    overlay.Set(1, 0, {250, 0, 0, 102});
    overlay.Set(2, 0, kGreen);

    Image expected = sheet;
    expected.Set(2, 0, {100, 0, 168, 255});
    expected.Set(3, 0, kGreen);
    EXPECT_EQ(ComposeIcon(sheet, overlay), expected);
}

}  // namespace
