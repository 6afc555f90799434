#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

std::string data_folder;

bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndFlush(const std::string& path, std::string_view bytes) {
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (descriptor < 0) return false;
    const bool flushed = WriteAll(descriptor, bytes) && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && flushed;
}

/// Permission bits don't tell of a read-only disk and don't bind root, so this really tries.
bool CanCreateFileIn(const std::string& folder) {
    std::string probe = folder + "/.probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return errno == ENOSPC;  // A full disk may get room again; the saves can still be read.
    close(descriptor);
    unlink(probe.c_str());
    return true;
}

}  // namespace

const std::string& Files::DataFolder() {
    if (data_folder.empty()) throw std::logic_error("no data folder is open");
    return data_folder;
}

std::string Files::AssetPath(std::string_view name) {
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path() / "assets";
    return folder / name;
}

std::string Files::ReadAsset(std::string_view name) {
    const auto content = Read(AssetPath(name));
    if (!content) Log::Fault(fmt::format("missing asset {}", name));
    return content.value_or("");
}

bool Files::Exists(const std::string& path) {
    return access(path.c_str(), F_OK) == 0;
}

std::optional<std::string> Files::Read(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return std::nullopt;
    std::string content;
    std::array<char, 16384> block;
    ssize_t count = 0;
    while ((count = read(descriptor, block.data(), block.size())) > 0) {
        content.append(block.data(), static_cast<std::size_t>(count));
    }
    close(descriptor);
    if (count < 0) return std::nullopt;
    return content;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    std::error_code reported_by_the_write;
    fs::create_directories(fs::path(path).parent_path(), reported_by_the_write);

    const std::string draft = path + ".tmp";
    if (WriteAndFlush(draft, bytes) && rename(draft.c_str(), path.c_str()) == 0) return true;
    Log::Write("can't write {}: {}", path, std::strerror(errno));
    unlink(draft.c_str());
    return false;
}

void Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Log::Write("can't remove {}: {}", path, std::strerror(errno));
}

void Files::KeepDamagedCopy(const std::string& path) {
    const auto content = Read(path);
    std::string copy = path + ".damaged";
    for (int number = 2; Exists(copy); ++number) {
        if (content && Read(copy) == content) return;
        copy = fmt::format("{}.damaged.{}", path, number);
    }
    // A second name needs no room and no right to read, and Write never changes a file in place.
    if (link(path.c_str(), copy.c_str()) != 0 && content) Write(copy, *content);
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !CanCreateFileIn(folder)) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(fmt::format("can't write to the data folder {}: {}", folder, error.message()));

    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(descriptor_);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder));
    }
    data_folder = fs::canonical(folder);
}

DataFolderLock::~DataFolderLock() {
    data_folder.clear();
    close(descriptor_);
}

TemporaryFolder::TemporaryFolder() : path_(fs::temp_directory_path() / "cloudwand-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::system_error(errno, std::generic_category(), "can't make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
