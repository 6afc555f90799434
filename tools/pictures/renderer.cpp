/*
 * Keeps the PNGs in step with the pictures by comparing each SVG with a cached copy and running an
 * external converter where a PNG is missing. A PNG's presence is the sign that it is current, so
 * PNGs of changed or retired pictures are deleted before the cache is touched. A failed or
 * interrupted run is therefore completed by the next one.
 */
#include "renderer.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <thread>

namespace pictures {
namespace {

// Texture pixels per reference pixel: sharp on a 1080 x 1920 screen.
constexpr int kPictureZoom = 2;

// From this many reference pixels on, a picture also gets a coarse copy at zoom 1, which a small screen decodes in a
// quarter of the time.
constexpr double kLargeArea = 100'000;

// Removing a file that is not there is no error, so small pictures without a coarse copy need no
// special case.
void RemovePngs(const fs::path& output, const std::string& path) {
    fs::remove(output / (path + ".png"));
    fs::remove(output / (path + ".coarse.png"));
}

bool Run(std::vector<std::string> command) {
    // The pointers refer to the strings in this function's own copy of the command and stay valid
    // until the child has been waited for. The list must end in a null pointer.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawn(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    int status = 0;
    // A child ended by a signal counts as failed, as does a nonzero exit status.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RenderOne(const RenderJob& job) {
    const fs::path unfinished = job.png.string() + ".part";
    std::error_code error;
    if (!Run({RSVG_CONVERT, "--zoom", std::to_string(job.zoom), "--output", unfinished, job.svg})) {
        // The overload with an error code does not throw. This runs on a worker thread, where an
        // escaping exception would end the program.
        fs::remove(unfinished, error);
        return false;
    }
    fs::rename(unfinished, job.png, error);
    return !error;
}

void RemoveRetired(std::span<const Picture> pictures, const fs::path& output, const fs::path& cache) {
    for (const fs::path& svg : FindFiles(cache, ".svg")) {
        const std::string path = ResourcePath(svg, cache);
        if (std::ranges::find(pictures, path, &Picture::path) != pictures.end()) continue;
        // The cached SVG goes last: it is what leads a later run back here if this one stops
        // halfway.
        RemovePngs(output, path);
        fs::remove(svg);
    }
}

}  // namespace

void Render(std::span<const RenderJob> jobs) {
    for (const RenderJob& job : jobs) fs::create_directories(job.png.parent_path());

    std::atomic<size_t> next = 0;
    std::atomic<int> failures = 0;
    const auto work = [&] {
        // The atomic counter hands each index to one worker, and a worker stops once it draws an
        // index past the end.
        for (size_t index = next++; index < jobs.size(); index = next++) {
            if (RenderOne(jobs[index])) continue;
            fmt::print(stderr, "cannot render {}\n", jobs[index].png.string());
            ++failures;
        }
    };
    // The number of cores may be reported as 0, hence at least one worker.
    std::vector<std::thread> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (std::thread& worker : workers) worker = std::thread(work);
    for (std::thread& worker : workers) worker.join();

    if (failures > 0) throw std::runtime_error(fmt::format("{} of {} pictures failed", failures.load(), jobs.size()));
}

size_t UpdatePictures(std::span<const Picture> pictures, const fs::path& output, const fs::path& cache) {
    RemoveRetired(pictures, output, cache);

    std::vector<RenderJob> jobs;
    std::string index;
    for (const Picture& picture : pictures) {
        index += fmt::format("{}\t{}\t{}\t{}\n", picture.path, picture.width, picture.height, picture.border);
        const fs::path svg = cache / (picture.path + ".svg");
        if (!fs::exists(svg) || ReadFile(svg) != picture.svg) {
            // The old PNGs go first, or an interrupted run would leave them looking current.
            RemovePngs(output, picture.path);
            WriteFile(svg, picture.svg);
        }
        jobs.push_back({svg, output / (picture.path + ".png"), kPictureZoom});
        // A picture of 400 x 250 has exactly 100,000 and gets the copy.
        if (picture.width * picture.height >= kLargeArea)
            jobs.push_back({svg, output / (picture.path + ".coarse.png")});
    }
    // Jobs were listed for unchanged pictures as well, so a PNG that was deleted by hand is made
    // again.
    std::erase_if(jobs, [](const RenderJob& job) { return fs::exists(job.png); });
    Render(jobs);
    // Reached only if no job failed; otherwise the previous index stays.
    WriteFile(output / "pictures.tsv", index);
    return jobs.size();
}

}  // namespace pictures
