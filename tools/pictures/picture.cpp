#include "picture.h"

#include <fmt/format.h>

#include <stdexcept>

#include "recipes.h"
#include "svg.h"

namespace pictures {
namespace {

Picture Measure(const std::string& path, const std::string& document) try {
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
    for (const fs::path& file : FindFiles(assets, ".svg")) documents[ResourcePath(file, assets)] = ReadFile(file);

    std::vector<Picture> pictures;
    for (const auto& [path, document] : documents) pictures.push_back(Measure(path, document));
    return pictures;
}

}  // namespace pictures
