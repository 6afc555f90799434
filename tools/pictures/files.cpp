/*
 * Moves whole files between disk and strings in binary mode, so bytes and line ends pass
 * unchanged, and lists a folder tree as sorted paths that ResourcePath turns into the keys used
 * for pictures.
 */
#include "files.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pictures {

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& file, std::string_view text) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    // The flush brings a full disk to light here; left to the destructor, the error would go
    // unnoticed.
    if (!(out << text << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> FindFiles(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> files;
    if (!fs::exists(folder)) return files;
    for (fs::recursive_directory_iterator entry(folder), end; entry != end; ++entry) {
        if (entry->is_directory()) {
            if (entry->path().filename().string().starts_with('_')) entry.disable_recursion_pending();
        } else if (entry->path().extension() == extension) {
            files.push_back(entry->path());
        }
    }
    // Directory iteration has no fixed order, so sorting keeps runs repeatable.
    std::ranges::sort(files);
    return files;
}

std::string ResourcePath(const fs::path& file, const fs::path& root) {
    return file.lexically_relative(root).replace_extension().generic_string();
}

}  // namespace pictures
