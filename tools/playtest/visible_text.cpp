/*
 * Works out which texts of a draw list a player could see, and prints them. FindVisibleTexts drops
 * faint texts and those without the wanted part, lays out the rest to get the box of their glyphs,
 * and asks IsCovered whether later items hide that box. Covering is judged at sample points
 * against shrunken copies of the pictures, which are cached between calls.
 */
#include "playtest/visible_text.h"

#include <fmt/core.h>

#include <span>
#include <unordered_map>

#include "engine/text_layout.h"

namespace {

constexpr float kFaintest = 0.02f;
constexpr int kCoarsestWidth = 96;

/// A small copy of the picture, good enough to tell where it is opaque.
const Image& Thumbnail(const Picture& picture) {
    // Kept for the life of the process and keyed by Id alone, so the pixels behind an Id must not
    // change. References into an unordered_map survive later insertions, so returning one is fine.
    static std::unordered_map<std::uint64_t, Image> thumbnails;
    const auto [entry, is_new] = thumbnails.try_emplace(picture.Id());
    if (is_new) {
        // A picture 800 wide is halved to 400, 200, 100 and then 50.
        entry->second = picture.Pixels();
        while (entry->second.Width() > kCoarsestWidth) entry->second = entry->second.Halved();
    }
    return entry->second;
}

/// Where a place along a stretched picture lies in the picture itself, from 0 to 1.
float Unstretch(float place, float shown_length, float own_length, float border) {
    // A border keeps its own size while the middle stretches. With 200 shown, 50 own and a border
    // of 10, place 5 gives 0.1, place 195 gives 0.9, and everything between the borders counts as
    // the centre, 0.5.
    if (border == 0) return place / shown_length;
    if (place < border) return place / own_length;
    return shown_length - place < border ? 1 - (shown_length - place) / own_length : 0.5f;
}

bool CoversPoint(const DrawItem& item, Vec2 point) {
    // Tinted-through and rotated pictures do not count as cover, so in doubt a text is reported as
    // visible.
    if (!item.picture || item.tint.a < 1 || item.transform.degrees != 0 || !item.clip.Contains(point)) return false;
    const Rect shown = item.transform.Bounds(item.box);
    if (!shown.Contains(point)) return false;

    const Vec2 own = item.picture.Size();
    const float across = Unstretch(point.x - shown.x, shown.width, own.x, item.picture.Border());
    const float down = Unstretch(point.y - shown.y, shown.height, own.y, item.picture.Border());
    const Image& image = Thumbnail(item.picture);
    const auto pixel = [](float share, int count) { return static_cast<int>(share * static_cast<float>(count)); };
    // The row is flipped: a point at the shown y of 0 reads the image's last row. An alpha of 250
    // or more passes as opaque.
    return image.Get(pixel(across, image.Width()), image.Height() - 1 - pixel(down, image.Height())).a >= 250;
}

bool IsCovered(Rect box, std::span<const DrawItem> in_front) {
    for (const Vec2 place : {kCentre, kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        // The factor pulls the far corners just inside the box, as a point right on the edge may
        // belong to a neighbour.
        const Vec2 point = box.Corner() + box.Size() * place * 0.999f;
        // Different pictures may cover different points; one bare point is enough to make the text
        // visible.
        if (std::ranges::none_of(in_front, [&](const DrawItem& item) { return CoversPoint(item, point); }))
            return false;
    }
    return true;
}

}  // namespace

std::vector<VisibleText> FindVisibleTexts(const DrawList& list, std::string_view part) {
    std::vector<VisibleText> found;
    for (auto item = list.begin(); item != list.end(); ++item) {
        // The two alphas multiply: 0.1 and 0.1 give 0.01, which is below the limit.
        if (item->text.empty() || item->tint.a * item->style.color.a < kFaintest) continue;
        std::string text = ReadableText(item->text, item->style);
        if (text.find(part) == std::string::npos) continue;

        const TextLayout layout = LayOutText(item->text, item->style, item->box);
        const Rect ink = layout.overflows ? layout.ink.Intersection(item->box) : layout.ink;
        const Rect box = item->transform.Bounds(ink).Intersection(item->clip);
        // The list is drawn back to front, so only the items after this one can hide it.
        if (!box.IsEmpty() && !IsCovered(box, {item + 1, list.end()})) found.push_back({std::move(text), box});
    }
    return found;
}

std::string Describe(const std::vector<VisibleText>& texts) {
    std::string lines;
    for (const auto& [text, box] : texts) {
        lines += fmt::format("{:.0f} {:.0f} {:.0f} {:.0f}\t", box.x, box.y, box.width, box.height);
        // Scripts turn the same two characters back into a line break, so a printed text can be
        // used in a command.
        for (const char c : text) lines += c == '\n' ? std::string("\\n") : std::string(1, c);
        lines += '\n';
    }
    return lines;
}
