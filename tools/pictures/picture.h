#pragma once

#include <string>
#include <vector>

#include "files.h"

namespace pictures {

// One picture of the game, as a complete SVG document. Sizes are in reference pixels.
struct Picture {
    std::string path;  // the resource path, without an extension
    std::string svg;
    double width = 0;
    double height = 0;
    double border = 0;  // the rim that stays undistorted when the picture is stretched
};

// Every picture of an assets folder, drawn or made from a recipe, sorted by path. A drawn one wins over a recipe.
std::vector<Picture> CollectPictures(const fs::path& assets);

}  // namespace pictures
