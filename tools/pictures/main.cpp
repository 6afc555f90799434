// Turns the SVGs and recipes under assets/ into the game's PNGs, and those into contact sheets.

#include <fmt/format.h>

#include <cstdlib>
#include <exception>

#include "contact_sheets.h"
#include "picture.h"
#include "renderer.h"

int main(int argc, char** argv) try {
    // Each command needs exactly three folders after its name. With a different count the command
    // stays empty and ends in the usage text.
    const std::string_view command = argc == 5 ? argv[1] : "";
    if (command == "render") {
        const auto all = pictures::CollectPictures(argv[2]);
        // The first number counts PNG files, coarse copies included, so it can exceed the number
        // of pictures, and it is 0 when nothing has changed.
        fmt::print("Rendered {} files for {} pictures\n", pictures::UpdatePictures(all, argv[3], argv[4]), all.size());
    } else if (command == "sheets") {
        const auto all = pictures::CollectPictures(argv[2]);
        fmt::print("{} contact sheets are in {}\n", pictures::RenderContactSheets(all, argv[3], argv[4]), argv[4]);
    } else {
        fmt::print(stderr,
                   "usage: picture_tool render ASSETS PICTURES CACHE\n"
                   "       picture_tool sheets ASSETS PICTURES SHEETS\n");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    // Errors from both commands end up here.
    fmt::print(stderr, "picture_tool: {}\n", error.what());
    return EXIT_FAILURE;
}
