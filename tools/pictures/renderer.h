#pragma once

#include <span>

#include "picture.h"

namespace pictures {

struct RenderJob {
    fs::path svg;
    fs::path png;
    int zoom = 1;
};

// Runs the jobs on all cores. A PNG appears whole or not at all; if any job fails, the rest finish and this throws.
void Render(std::span<const RenderJob> jobs);

// Brings the PNGs in `output` and their index, pictures.tsv, up to date, and returns how many had to be rendered.
// `cache` keeps the SVG that each PNG was made from, which tells what has changed and what is gone.
size_t UpdatePictures(std::span<const Picture> pictures, const fs::path& output, const fs::path& cache);

}  // namespace pictures
