#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace pictures {

namespace fs = std::filesystem;

// Both throw on failure. Writing creates the folders on the way.
std::string ReadFile(const fs::path& file);
void WriteFile(const fs::path& file, std::string_view text);

// The files with this extension below a folder, sorted. Folders whose name starts with '_' are not entered.
std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension);

// "assets/UI/star.svg" below "assets" is "UI/star".
std::string ResourcePath(const fs::path& file, const fs::path& root);

}  // namespace pictures
