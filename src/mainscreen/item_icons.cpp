/*
 * Supplies the shop pages with the picture for a row or item. Each getter has Collect build its
 * full list on the first call, keeps that list in a function-local static and afterwards only
 * indexes it. Collect takes a plain function pointer, so the lambdas passed to it can't capture
 * anything.
 */
#include <fmt/core.h>

#include <algorithm>
#include <vector>

#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/potion_icons.h"
#include "mainscreen/wand_pictures.h"

namespace {

constexpr int kWandPictureCount = 98;
constexpr int kGemShopPictureCount = 14;

/// The pictures `make(0)` to `make(count - 1)`.
std::vector<Picture> Collect(int count, Picture (*make)(int index)) {
    std::vector<Picture> pictures;
    pictures.reserve(count);
    for (int index = 0; index < count; ++index) pictures.push_back(make(index));
    return pictures;
}

}  // namespace

Picture ingameUI::GetMenu1Icon(int index) {
    static const auto Menu1_Icons = Collect(moneymanager::kPotionCount, PotionIcon);
    // Index -1 gives the first potion, and kPotionCount or more gives the last.
    return Menu1_Icons[std::clamp(index, 0, moneymanager::kPotionCount - 1)];
}

Picture ingameUI::GetMenu2Icon(int row) {
    // File names count from 1: picture 0 is item_2_1_0 and picture 97 is item_2_98_0.
    static const auto Menu2_Icons = Collect(
        kWandPictureCount, [](int picture) { return Picture(fmt::format("Character/Rod/item_2_{}_0", picture + 1)); });
    if (row < 0) return {};
    return Menu2_Icons[moneymanager::GetItem2ImgIndex(std::min(row, moneymanager::kWandCount - 1))];
}

Picture ingameUI::GetMenu2Extra(int row) {
    static const auto Menu2_Extras = Collect(kWandDecorationCount, [](int band) {
        // Band 0 is item_2_EX without a number, and band 1 is item_2_EX2.
        return Picture("Character/Rod/item_2_EX" + (band == 0 ? "" : std::to_string(band + 1)));
    });
    return Menu2_Extras[WandDecorationBand(row)];
}

Picture ingameUI::GetMenu3Icon(int item) {
    static const auto Menu3_Icons = Collect(
        kGemShopPictureCount, [](int picture) { return Picture(fmt::format("UI/Menu3_Icon/item_3_{}", picture + 1)); });
    return item >= 0 && item < kGemShopPictureCount ? Menu3_Icons[item] : Picture();
}
