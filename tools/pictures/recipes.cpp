/*
 * Builds SVG documents from text tables. The material table is loaded first into a Workshop; then
 * each row of the other tables names a picture and its layers, and the Workshop reads each layer's
 * part, swaps its colours, makes its ids distinct and wraps it in a group. Groups follow the order
 * of the row, so later layers are painted over earlier ones. An error raised at a row passes
 * through ForEachRow, which adds the table and line.
 */
#include "recipes.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <functional>
#include <span>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "svg.h"

namespace pictures {
namespace {

using Words = std::vector<std::string>;
using Replacements = std::vector<std::pair<std::string, std::string>>;
using Material = std::array<std::string, 3>;  // light, base and shade, as #RRGGBB

// Parts are painted in these materials, which a recipe exchanges for real ones.
constexpr std::array kStandIns{"first", "second", "third"};

// Empty items in the middle are kept but one at the end is not: "a,,b" gives three words and
// "a,b," gives two. An empty text gives none.
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream in(text);
    for (std::string word; std::getline(in, word, separator);) words.push_back(word);
    return words;
}

// Removes a suffix such as ":gold,ruby" from the text and returns its items.
Words TakeList(std::string& text, char mark) {
    // The text is cut at the mark, which goes too: taking '@' from "star:gold@4,5" returns "4" and
    // "5" and leaves "star:gold". Without the mark the text stays as it is.
    const size_t at = text.find(mark);
    if (at == std::string::npos) return {};
    Words items = Split(text.substr(at + 1), ',');
    text.erase(at);
    return items;
}

// Replaces in a single pass, so that no replacement is replaced again. Editors differ in the case of colours.
std::string Replace(std::string_view text, const Replacements& replacements) {
    const auto same_letter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    std::string result;
    while (!text.empty()) {
        // At each position the first matching entry wins, so order matters if one search text
        // begins another. Search texts must not be empty: an empty one would match without
        // consuming anything, and the loop would not end.
        const auto match = std::ranges::find_if(replacements, [&](const auto& replacement) {
            return std::ranges::equal(text.substr(0, replacement.first.size()), replacement.first, same_letter);
        });
        if (match == replacements.end()) {
            result += text.front();
            text.remove_prefix(1);
        } else {
            result += match->second;
            text.remove_prefix(match->first.size());
        }
    }
    return result;
}

// Hands over the words of each line that has any. "//" starts a comment.
void ForEachRow(const fs::path& table, const std::function<void(const Words&)>& read_row) {
    int number = 0;
    for (const std::string& line : Split(ReadFile(table), '\n')) {
        ++number;
        Words words;
        // Without "//" the search gives npos, which keeps the whole line. Reading by whitespace
        // also drops the carriage return of a Windows line end.
        std::istringstream in(line.substr(0, line.find("//")));
        for (std::string word; in >> word;) words.push_back(word);
        try {
            if (!words.empty()) read_row(words);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}:{}: {}", table.string(), number, error.what()));
        }
    }
}

// Holds the materials and knows where the parts are; turns a recipe's layers into SVG.
class Workshop {
public:
    Workshop(fs::path parts, const fs::path& material_table) : parts_(std::move(parts)) {
        ForEachRow(material_table, [this](const Words& row) {
            if (row.size() != 4) throw std::runtime_error("expected: name light base shade");
            // A later row with the same name replaces the earlier one.
            materials_[row[0]] = {row[1], row[2], row[3]};
        });
    }

    std::string Assemble(int width, int height, std::span<const std::string> layers) const {
        std::string document =
            fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
                        R"(width="{0}" height="{1}" viewBox="0 0 {0} {1}">)",
                        width, height);
        for (size_t index = 0; index < layers.size(); ++index) document += Layer(layers[index], index);
        return document + "</svg>\n";
    }

private:
    // A layer reads part[:material,...][@x,y[,scale]].
    std::string Layer(std::string part, size_t index) const {
        // The place has to come off before the materials. Taken the other way round,
        // "star:gold@4,5" would yield a material named "gold@4".
        const Words place = TakeList(part, '@');
        Replacements replacements = Repainting(TakeList(part, ':'));
        // Each layer gets ids of its own, since two parts may well use the same ones.
        for (const char* lead : {" id=\"", "href=\"#", "url(#"}) {
            // The lead is kept and the layer's number put after it, so in layer 1 id="glow"
            // becomes id="layer1-glow" and url(#glow) becomes url(#layer1-glow). Definitions and
            // references change alike and still find each other.
            replacements.emplace_back(lead, fmt::format("{}layer{}-", lead, index));
        }
        const std::string document = ReadFile(parts_ / (part + ".svg"));
        // Only the content of the part is used; the size on its own root element has no effect
        // here.
        return fmt::format("<g{}>{}</g>\n", Transform(place), Replace(svg::Content(document), replacements));
    }

    static std::string Transform(const Words& place) {
        if (place.empty()) return "";
        if (place.size() != 2 && place.size() != 3) throw std::runtime_error("expected: @x,y or @x,y,scale");
        // SVG applies the scale first and the translation after it, so x and y are in the
        // picture's own units. "4,5,2" doubles the part and then moves it by 4 and 5; without a
        // third number the scale is 1.
        return fmt::format(R"svg( transform="translate({} {}) scale({})")svg", std::stod(place[0]), std::stod(place[1]),
                           place.size() == 3 ? std::stod(place[2]) : 1.0);
    }

    Replacements Repainting(const Words& materials) const {
        if (materials.size() > kStandIns.size()) throw std::runtime_error("too many materials for one part");
        Replacements colours;
        for (size_t slot = 0; slot < materials.size(); ++slot) {
            const Material& from = FindMaterial(kStandIns[slot]);
            const Material& to = FindMaterial(materials[slot]);
            for (size_t tone = 0; tone < from.size(); ++tone) colours.emplace_back(from[tone], to[tone]);
        }
        return colours;
    }

    const Material& FindMaterial(const std::string& name) const {
        const auto found = materials_.find(name);
        if (found == materials_.end()) throw std::runtime_error("unknown material " + name);
        return found->second;
    }

    fs::path parts_;
    std::map<std::string, Material> materials_;
};

// Folder and size come from the latest family line and hold for the rows after it. They start
// empty for each table, so a family does not carry over into the next file.
void FollowTable(const fs::path& table, const Workshop& workshop, Documents& documents) {
    std::string folder;
    int width = 0;
    int height = 0;
    ForEachRow(table, [&](const Words& row) {
        if (row[0] == "family") {
            if (row.size() != 4) throw std::runtime_error("expected: family folder width height");
            folder = row[1];
            width = std::stoi(row[2]);
            height = std::stoi(row[3]);
            return;
        }
        if (folder.empty()) throw std::runtime_error("a family line must come first");
        const std::string path = folder + "/" + row[0];
        // The documents are shared by all tables, so emplace also catches a path that another
        // table has already used.
        if (!documents.emplace(path, workshop.Assemble(width, height, std::span(row).subspan(1))).second) {
            throw std::runtime_error("a second recipe for " + path);
        }
    });
}

}  // namespace

Documents FollowRecipes(const fs::path& assets) {
    const fs::path material_table = assets / "_recipes" / "materials.txt";
    const Workshop workshop(assets / "_parts", material_table);
    Documents documents;
    for (const fs::path& table : FindFiles(assets / "_recipes", ".txt")) {
        // The search for tables finds the material table too, whose rows are not recipes. The
        // paths compare equal because both are built from the same assets path.
        if (table != material_table) FollowTable(table, workshop, documents);
    }
    return documents;
}

}  // namespace pictures
