/*
 * Writes lines to standard error or to a sink set in its place, and remembers the distinct faults
 * for as long as the program runs.
 */
#include "engine/log.h"

#include <algorithm>
#include <cstdio>

namespace {

std::function<void(std::string_view)> redirection;
std::vector<std::string> faults;

}  // namespace

void Log::Line(std::string_view line) {
    if (redirection) return redirection(line);
    const std::string terminated = std::string(line) + '\n';
    std::fwrite(terminated.data(), 1, terminated.size(), stderr);
}

void Log::Fault(const std::string& what) {
    if (std::ranges::find(faults, what) != faults.end()) return;
    // Noted before it is written, so a sink that reports the same fault again does not recurse.
    faults.push_back(what);
    Write("fault: {}", what);
}

const std::vector<std::string>& Log::Faults() {
    return faults;
}

void Log::Redirect(std::function<void(std::string_view)> sink) {
    redirection = std::move(sink);
}
