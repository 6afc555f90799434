/*
 * Rebuilds the potion icons from their source pictures and compares them pixel by pixel with the
 * icons the shop composes, then checks which pictures the wand and gem items use. The potion tests
 * treat an icon as a stack of `Layer`s listed from top to bottom. Later bands reuse finished icons
 * of earlier ones, so a change in a low row also shows in higher rows. Rows count from 0 and
 * picture names from 1.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "mainscreen/ingame_ui.h"
#include "mainscreen/wand_pictures.h"

namespace {

Image Icon(int row) {
    return ingameUI::GetMenu1Icon(row).Pixels();
}

Image Asset(std::string_view name) {
    return Picture(fmt::format("UI/Menu1_Icon/item_1_{}", name)).Pixels();
}

/// A layer's pixel at a position of the icon, for a layer whose bottom left corner is at (left, bottom).
struct Layer {
    // Relies on Get giving a transparent pixel outside the image, because ExpectLayers asks every
    // position of the icon, also where a smaller layer does not reach.
    Pixel At(int x, int y) const { return image.Get(x - left, y - bottom); }

    Image image;
    int left = 0;
    int bottom = 0;
};

class PotionIcons : public testing::Test {
protected:
    Layer Centred(const Image& image) const {
        // Each half is rounded down by itself: in a width of 100, a picture of 51 starts at 50 -
        // 25 = 25, while halving the difference would give 24.
        return {image, width_ / 2 - image.Width() / 2, height_ / 2 - image.Height() / 2};
    }

    /// Every visible pixel of the icon is that of the first of `layers` that is visible there.
    void ExpectLayers(int row, const std::vector<Layer>& layers) const {
        const Image icon = Icon(row);
        // Stops here on a wrong size, before pixels outside the icon are compared.
        ASSERT_EQ(icon.Width(), width_);
        ASSERT_EQ(icon.Height(), height_);
        int wrong = 0;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < width_; ++x) {
                const auto top =
                    std::ranges::find_if(layers, [&](const Layer& layer) { return layer.At(x, y).a != 0; });
                // Where no layer is visible only the alpha counts, so the hidden colour of a clear
                // pixel may differ. Elsewhere the whole pixel must match, with no blending between
                // layers.
                wrong += top == layers.end() ? icon.Get(x, y).a != 0 : icon.Get(x, y) != top->At(x, y);
            }
        }
        EXPECT_EQ(wrong, 0) << "potion " << row;
    }

    const int width_ = Asset("empty").Width();
    const int height_ = Asset("empty").Height();
};

// Builds an image of the same size by asking `pixel_at` for each target position. Flips therefore
// give the source position to read from, not the one to move to.
template <class Function>
Image Mapped(const Image& source, Function pixel_at) {
    Image image(source.Width(), source.Height());
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) image.Set(x, y, pixel_at(x, y));
    }
    return image;
}

TEST_F(PotionIcons, RowsOutsideTheTableGetTheNearestIcon) {
    EXPECT_EQ(ingameUI::GetMenu1Icon(-3).Path(), "UI/Menu1_Icon/item_1_1");
    // Row 54 is the last with a plain picture; row 55 starts the composed ones.
    EXPECT_EQ(ingameUI::GetMenu1Icon(54).Path(), "UI/Menu1_Icon/item_1_55");
    EXPECT_EQ(ingameUI::GetMenu1Icon(450), ingameUI::GetMenu1Icon(449));
}

TEST_F(PotionIcons, TheSecondBandPutsAPotionBehindItsEmblem) {
    // The pairs are the first and last row of each emblem. The potion behind starts again at
    // picture 1: row 55 - 54 = 1, and row 109 - 54 = 55.
    for (const auto& [row, emblem] :
         {std::pair{55, "29"}, {83, "29"}, {84, "40"}, {94, "40"}, {95, "55"}, {109, "55"}}) {
        const Image back = Asset(std::to_string(row - 54)), front = Asset(emblem);
        ExpectLayers(row, {{front, width_ - front.Width(), 0}, {back, 0, height_ - back.Height()}});
    }
}

TEST_F(PotionIcons, TheThirdBandPutsAPotionBeforeTwoEmblems) {
    // Rows 83, 94 and 109 are each the last row of an emblem in the second band, and their
    // finished icons serve here as the background.
    for (const auto& [row, base] : {std::pair{110, 83}, {138, 83}, {139, 94}, {149, 94}, {150, 109}, {164, 109}}) {
        ExpectLayers(row, {Centred(Asset(std::to_string(row - 109))), {Icon(base)}});
    }
}

TEST_F(PotionIcons, TheFourthBandMirrorsTheEmblemsAndTintsThePotion) {
    // The emblems change at other places than in the two bands before: 30, 10 and 15 rows here,
    // against 29, 11 and 15 there.
    for (const auto& [row, base] : {std::pair{165, 83}, {194, 83}, {195, 94}, {204, 94}, {205, 109}, {219, 109}}) {
        const Image potion = Asset(std::to_string(row - 164)), emblems = Icon(base);
        // Rounds to the nearest value and caps it: 101 * 0.9 = 90.9 becomes 91, and 200 * 1.5 =
        // 300 becomes 255 instead of wrapping in eight bits.
        const auto times = [](int channel, float factor) {
            return static_cast<std::uint8_t>(std::min(std::lround(static_cast<float>(channel) * factor), 255L));
        };
        const bool is_red = row <= 194;
        const Image tinted = Mapped(potion, [&](int x, int y) {
            const Pixel p = potion.Get(x, y);
            return Pixel{times(p.r, is_red ? 1.5f : 0.9f), times(p.g, 0.9f), times(p.b, is_red ? 0.9f : 1.5f), p.a};
        });
        const Image mirrored = Mapped(emblems, [&](int x, int y) { return emblems.Get(width_ - 1 - x, y); });
        // The mirrored emblems lie at the bottom and show only where the upright ones are
        // transparent.
        ExpectLayers(row, {Centred(tinted), {emblems}, {mirrored}});
    }
}

TEST_F(PotionIcons, TheFifthBandIsUpsideDownAtItsOwnSize) {
    for (const int row : {220, 264}) {
        // Rows 220 to 264 turn rows 0 to 44 over. The picture keeps its own size and is not
        // centred on the common one, so ExpectLayers does not fit here.
        const Image upright = Icon(row - 220);
        EXPECT_TRUE(Icon(row) ==
                    Mapped(upright, [&](int x, int y) { return upright.Get(x, upright.Height() - 1 - y); }));
    }
}

TEST_F(PotionIcons, TheLastBandPutsTheBadgeUnderALowerIcon) {
    Layer badge = Centred(Asset("EX"));
    badge.bottom = 0;
    // Row 449 builds on row 184, itself a composed icon of the fourth band, so this also covers
    // composing an icon from a composed one.
    for (const int row : {265, 300, 449}) ExpectLayers(row, {badge, Centred(Icon(row - 265))});
}

TEST(WandIcons, EachBandRestartsThePicturesUnderANewDecoration) {
    EXPECT_FALSE(ingameUI::GetMenu2Icon(-1));
    EXPECT_FALSE(WandDecoration(59));
    EXPECT_EQ(WandDecoration(60).Path(), "Character/Rod/item_2_EX");
    // The picture cannot be found by counting from the start of the band: 455 is the 72nd row
    // after the band begins at 384, yet it shows picture 98.
    EXPECT_EQ(ingameUI::GetMenu2Icon(455).Path(), "Character/Rod/item_2_98_0");
    for (int band = 2; const int first_row : {121, 181, 241, 273, 328, 384, 456, 511}) {
        EXPECT_EQ(ingameUI::GetMenu2Icon(first_row).Path(), "Character/Rod/item_2_1_0");
        EXPECT_EQ(WandDecoration(first_row).Path(), fmt::format("Character/Rod/item_2_EX{}", band++));
        EXPECT_NE(WandDecoration(first_row - 1), WandDecoration(first_row));
    }
}

TEST(GemItemIcons, TheFiveItemsShowTheLastFivePictures) {
    EXPECT_FALSE(ingameUI::GetMenu3Icon(-1));
    EXPECT_EQ(ingameUI::GetMenu3Icon(9).Path(), "UI/Menu3_Icon/item_3_10");
    EXPECT_EQ(ingameUI::GetMenu3Icon(13).Path(), "UI/Menu3_Icon/item_3_14");
}

}  // namespace
