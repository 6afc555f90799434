/*
 * Merges recipe-made and hand-drawn SVG documents into one map by resource path, then checks and
 * measures each to make a Picture. The first document that fails ends the whole collection, with
 * its path put before the message.
 */
#include "picture.h"

#include <fmt/format.h>

#include <cctype>
#include <stdexcept>
#include <string_view>

#include "recipes.h"
#include "svg.h"

namespace pictures {
namespace {

// The game writes every word in its own font over the pictures, and a picture is drawn, not pasted in.
void RefuseWordsAndBitmaps(std::string_view document) {
    for (const std::string_view element : {"text", "tspan", "image", "foreignObject"}) {
        const std::string opening = fmt::format("<{}", element);
        for (size_t at = document.find(opening); at != std::string_view::npos; at = document.find(opening, at + 1)) {
            // The next character shows whether the name ends here: "<text>" and "<text x=" are
            // refused, while "<textPath" passes. A document that stops right after the name counts
            // as a match.
            const char next = at + opening.size() < document.size() ? document[at + opening.size()] : '>';
            if (next == '>' || next == '/' || std::isspace(static_cast<unsigned char>(next))) {
                throw std::runtime_error(
                    fmt::format("<{}> is not allowed: words come from the game, and shapes are drawn", element));
            }
        }
    }
}

Picture Measure(const std::string& path, const std::string& document) try {
    RefuseWordsAndBitmaps(document);
    const auto width = svg::RootNumber(document, "width");
    const auto height = svg::RootNumber(document, "height");
    if (!width || !height) throw std::runtime_error("the root element needs a width and a height in pixels");
    return {path, document, *width, *height, svg::RootNumber(document, "data-border").value_or(0)};
} catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("{}: {}", path, error.what()));
}

}  // namespace

std::vector<Picture> CollectPictures(const fs::path& assets) {
    Documents documents = FollowRecipes(assets);
    // Runs after the recipes, because the assignment replaces a document already stored under the
    // same path. Parts in "_parts" are not picked up, since FindFiles stays out of such folders.
    for (const fs::path& file : FindFiles(assets, ".svg")) documents[ResourcePath(file, assets)] = ReadFile(file);

    std::vector<Picture> pictures;
    for (const auto& [path, document] : documents) pictures.push_back(Measure(path, document));
    return pictures;
}

}  // namespace pictures
