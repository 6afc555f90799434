/*
 * Makes one PNG overview per folder of pictures, each picture under its name. The pictures are
 * grouped by folder and laid out as temporary SVGs, which are rendered and then deleted. Those
 * SVGs refer to each picture's PNG by relative path, so the PNGs must already lie in `rendered`.
 */
#include "contact_sheets.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "renderer.h"

namespace pictures {
namespace {

constexpr double kSheetWidth = 2060;
constexpr double kGap = 12;
constexpr double kLabelHeight = 18;
constexpr double kLabelLetterWidth = 7;

using Family = std::vector<const Picture*>;

// Pads each number, so that "item_9" sorts before "item_10".
std::string NaturalKey(const Picture* picture) {
    std::string key;
    std::string number;
    // The added space flushes a number that ends the path, which would otherwise be lost from the
    // key.
    for (const char letter : picture->path + ' ') {
        if (letter >= '0' && letter <= '9') {
            number += letter;
            continue;
        }
        // "item_9" gives "item_00000009" and "item_10" gives "item_00000010", so text order
        // follows the numbers up to eight digits.
        if (!number.empty()) key += fmt::format("{:0>8}", number);
        number.clear();
        key += letter;
    }
    return key;
}

// Fills rows from left to right, each picture under its name.
std::string LayOut(Family family) {
    std::ranges::sort(family, {}, NaturalKey);
    std::string cells;
    double x = kGap;
    double y = kGap;
    double bottom = 0;
    for (const Picture* picture : family) {
        const std::string name = fs::path(picture->path).filename();
        // A 10-letter name needs 70, so a picture 40 wide still gets a cell of 70 and labels do
        // not collide.
        const double width = std::max(picture->width, kLabelLetterWidth * static_cast<double>(name.size()));
        if (x + width > kSheetWidth) {
            x = kGap;
            y = bottom;
        }
        cells += fmt::format(R"(<text x="{}" y="{}">{}</text>)", x, y + kGap, name);
        cells += fmt::format(R"(<image x="{}" y="{}" width="{}" height="{}" href="{}.png"/>)", x, y + kLabelHeight,
                             picture->width, picture->height, picture->path);
        x += width + kGap;
        // Tracks the lowest edge so far, where the next row starts and the sheet finally ends. A
        // picture 100 high at y = 12 gives 12 + 18 + 100 + 12 = 142.
        bottom = std::max(bottom, y + kLabelHeight + picture->height + kGap);
    }
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" )"
                       R"(font-size="12"><rect width="100%" height="100%" fill="#CFE3EE"/>{}</svg>)",
                       kSheetWidth, bottom, cells);
}

std::string SheetName(const Picture& picture) {
    // "UI/Menu1_Icon/item_1_3" goes to the sheet "UI-Menu1_Icon", which keeps the sheets in one
    // flat folder.
    std::string name = fs::path(picture.path).parent_path().generic_string();
    std::ranges::replace(name, '/', '-');
    return name.empty() ? "assets" : name;
}

}  // namespace

size_t RenderContactSheets(std::span<const Picture> pictures, const fs::path& rendered, const fs::path& output) {
    std::map<std::string, Family> families;
    for (const Picture& picture : pictures) families[SheetName(picture)].push_back(&picture);

    // Clears the sheets of folders that no longer have pictures. Other PNGs found in `output` go
    // too, so keep none there.
    for (const fs::path& old_sheet : FindFiles(output, ".png")) fs::remove(old_sheet);
    std::vector<RenderJob> jobs;
    for (const auto& [name, family] : families) {
        // rsvg-convert loads images only from below the document's own folder.
        jobs.push_back({rendered / (name + ".sheet.svg"), output / (name + ".png")});
        WriteFile(jobs.back().svg, LayOut(family));
    }
    Render(jobs);
    // Only after Render, which reads these files.
    for (const RenderJob& job : jobs) fs::remove(job.svg);
    return jobs.size();
}

}  // namespace pictures
