/*
 * Paints an overlay onto a tier's sheet and keeps one picture for each pair of sources, so that a
 * repeated look is not composed anew.
 */
#include "achievements/icon.h"

#include <fmt/core.h>

#include <map>
#include <utility>

namespace {

Pixel Blend(Pixel under, Pixel over) {
    const float opacity = static_cast<float>(over.a) / 255;
    const auto mix = [&](float below, float above) {
        // With opacity o, the weights 1 - o² and o keep an opaque sheet opaque: its alpha becomes
        // 255(1 - o²) + 255o² = 255. For colours they can add up to more than 1: white on white at
        // o = 0.5 gives 318.75, which would wrap around in eight bits without the cap.
        const float mixed = below * (1 - opacity * opacity) + above * opacity;
        return static_cast<std::uint8_t>(std::lround(std::min(mixed, 255.f)));
    };
    return {mix(under.r, over.r), mix(under.g, over.g), mix(under.b, over.b), mix(under.a, over.a)};
}

}  // namespace

Picture AchievementIcon(std::size_t tier, std::string_view overlay_name) {
    const Picture sheet = fmt::format("UI/Ability/item_{}", tier + 1);
    const Picture overlay = fmt::format("UI/Ability/{}", overlay_name);

    static std::map<std::pair<std::uint64_t, std::uint64_t>, Picture> icons;
    Picture& icon = icons[{sheet.Id(), overlay.Id()}];
    // The painter runs after this function has returned, so it captures both pictures by value.
    if (!icon) icon = Picture(sheet.Size(), [=] { return ComposeIcon(sheet.Pixels(), overlay.Pixels()); });
    return icon;
}

Image ComposeIcon(Image sheet, const Image& overlay) {
    const int left = sheet.Width() - overlay.Width();
    for (int y = 0; y < overlay.Height(); ++y) {
        for (int x = 0; x < overlay.Width(); ++x) {
            sheet.Set(left + x, y, Blend(sheet.Get(left + x, y), overlay.Get(x, y)));
        }
    }
    return sheet;
}
