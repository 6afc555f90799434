/*
 * Builds the starting rows of the three shops and picks a wand's picture. Potions and wands go
 * through ReadTable, which checks an asset line by line; PotionTable and WandTable then set what
 * the text does not hold. Gem items are written out in code, and their order is tied to
 * kGemEffects, which a purchase looks up by the same index.
 */
#include "economy/price_tables.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

#include "economy/moneymanager.h"
#include "economy/record.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/text.h"

namespace {

/// The game indexes the tables freely, so a faulty one is still filled up to `count` rows.
std::vector<Price_Node> ReadTable(std::string_view asset, int count) {
    std::vector<Price_Node> rows;
    const bool parsed = TryParse(asset, Files::ReadAsset(asset), [&](std::string_view table) {
        for (const std::string_view line : Split(table, '\n')) {
            if (line.empty() || line.starts_with('#')) continue;
            RecordReader columns(line, '\t');
            // The first column must count up from 0 without gaps, so that a row's number is also
            // its index; a missing, doubled or swapped line ends the parse here.
            if (const RecordField row = columns.Next(); row.Int() != std::ssize(rows)) row.Reject("the next row");
            const std::string_view name = columns.Next().Text();
            const Money price = columns.Next().Amount();
            const Money state = columns.Next().Amount();
            rows.emplace_back(std::string(name), price, state);
        }
    });
    if (!parsed || std::ssize(rows) != count) Log::Fault(fmt::format("{} must hold {} rows", asset, count));
    // Rows read before a fault are kept, a surplus is cut off, and each gap gets a nameless row
    // whose price has kMaxLength digits.
    rows.resize(count, Price_Node("", Money("9", Money::kMaxLength), Money("1")));
    return rows;
}

/// From `first_row` on, consecutive wands show consecutive pictures.
struct PictureRun {
    int first_row;
    int first_picture;
};

constexpr auto kWandPictureRuns = std::to_array<PictureRun>({
    {0, 0},    {60, 0},   {121, 0},  {131, 61}, {135, 14}, {150, 65}, {152, 31}, {156, 67}, {157, 36},
    {175, 68}, {180, 59}, {181, 0},  {230, 73}, {236, 55}, {241, 0},  {260, 79}, {263, 22}, {270, 82},
    {273, 0},  {328, 0},  {370, 55}, {375, 47}, {380, 61}, {384, 0},  {390, 85}, {395, 11}, {445, 90},
    {450, 82}, {453, 95}, {456, 0},  {486, 55}, {491, 35}, {505, 90}, {510, 54}, {511, 0},
});

}  // namespace

std::vector<Price_Node> PotionTable() {
    std::vector<Price_Node> potions = ReadTable("Tables/potions.tsv", moneymanager::kPotionCount);
    // A record that breaks off early re-prices no row, and ten levels must not be free then.
    for (Price_Node& potion : potions) potion.SetPrice10();
    return potions;
}

std::vector<Price_Node> WandTable() {
    std::vector<Price_Node> wands = ReadTable("Tables/wands.tsv", moneymanager::kWandCount);
    // level_root goes up as well, or SetZero would take the first wand away again.
    wands.front().level = wands.front().level_root = 1;
    return wands;
}

std::vector<Price_Node> GemItemTable() {
    return {
        {"더블 캐쉬", Money("10"), Money("2")},
        {"싸우전드 캐쉬", Money("100"), Money("1000")},
        {"더블 마법약", Money("10"), Money("2")},
        {"돈 폭탄", Money("20"), Money("10800")},
        {"손가락 충전(24시간 지속)", Money("5"), Money("50")},
    };
}

int moneymanager::GetItem2ImgIndex(int row) {
    row = std::clamp(row, 0, kWandCount - 1);
    // The first run that starts after row is one too far, so the run before it holds row. It
    // exists because the runs are sorted and begin at 0. Row 133 falls in {131, 61} and gives 61 +
    // 133 - 131 = 63.
    const PictureRun run = *std::prev(std::ranges::upper_bound(kWandPictureRuns, row, {}, &PictureRun::first_row));
    return run.first_picture + row - run.first_row;
}
