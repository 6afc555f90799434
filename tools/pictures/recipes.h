#pragma once

#include <map>
#include <string>

#include "files.h"

namespace pictures {

// SVG documents by resource path.
using Documents = std::map<std::string, std::string>;

// Assembles the pictures that the tables in assets/_recipes describe from the shapes in assets/_parts.
// assets/README.md gives the format. A mistake in a table throws, naming its file and line.
Documents FollowRecipes(const fs::path& assets);

}  // namespace pictures
