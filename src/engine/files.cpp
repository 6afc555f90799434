/*
 * Reads and writes whole files with POSIX calls and holds the path of the data folder for the
 * whole process. A write goes through a Draft, which is written under a neighbouring name,
 * flushed, and then renamed over the target. WriteTogether begins every draft before it waits for
 * the first. A DataFolderLock has to be alive when DataFolder is called, since it sets the path
 * and clears it at its end.
 */
#include "engine/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/log.h"

namespace fs = std::filesystem;

namespace {

std::string data_folder;

// write may take just a part of the bytes, so that part is cut off the front and the rest is tried
// again, as is an interrupted call.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// A file's next content on its way to the disk, under another name until it is committed.
class Draft {
public:
    Draft(const std::string& path, std::string_view bytes) : path_(path), draft_path_(path + ".tmp") {
        std::error_code reported_by_the_open;
        fs::create_directories(fs::path(path).parent_path(), reported_by_the_open);
        descriptor_ = open(draft_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        // After a failed open the && skips WriteAll, so errno is still that of the open.
        Check(descriptor_ >= 0 && WriteAll(descriptor_, bytes));
        // This only starts the writing, and Flush tells how it went.
        sync_file_range(descriptor_, 0, 0, SYNC_FILE_RANGE_WRITE);
    }

    void Flush() {
        if (descriptor_ < 0) return;
        // The data has to be on the disk before Commit renames, or a crash could leave the final
        // name on unfinished content.
        Check(fdatasync(descriptor_) == 0);
        Check(close(descriptor_) == 0);
    }

    bool Commit() {
        // After an earlier failure the rename is skipped, so the old file stays and the draft is
        // deleted.
        if (error_ == 0) Check(rename(draft_path_.c_str(), path_.c_str()) == 0);
        if (error_ == 0) return true;
        Log::Write("can't write {}: {}", path_, std::strerror(error_));
        unlink(draft_path_.c_str());
        return false;
    }

private:
    // Reads errno, so no other call may come between a step and its Check. Later failures don't
    // replace the first.
    void Check(bool succeeded) {
        if (!succeeded && error_ == 0) error_ = errno;
    }

    std::string path_;
    std::string draft_path_;
    int descriptor_ = -1;
    /// That of the first step that failed.
    int error_ = 0;
};

/// Permission bits don't tell of a read-only disk and don't bind root, so this really tries.
bool CanCreateFileIn(const std::string& folder) {
    // mkstemp writes the real name over the Xs, and unlink needs that name.
    std::string probe = folder + "/.probe-XXXXXX";
    const int descriptor = mkstemp(probe.data());
    if (descriptor < 0) return errno == ENOSPC;  // A full disk may get room again; the saves can still be read.
    close(descriptor);
    unlink(probe.c_str());
    return true;
}

/// The first free name for a damaged copy of `path`, or nothing when a copy of that content is there already.
std::optional<std::string> DamagedCopyPath(const std::string& path, const std::optional<std::string>& content) {
    std::string copy = path + ".damaged";
    // When "x.damaged" and "x.damaged.2" hold other contents, this ends with "x.damaged.3".
    // Without `content` nothing is compared, and the first free name is taken.
    for (int number = 2; Files::Exists(copy); ++number) {
        if (content && Files::Read(copy) == content) return std::nullopt;
        copy = fmt::format("{}.damaged.{}", path, number);
    }
    return copy;
}

}  // namespace

const std::string& Files::DataFolder() {
    if (data_folder.empty()) throw std::logic_error("no data folder is open");
    return data_folder;
}

std::string Files::AssetPath(std::string_view name) {
    // The link leads to the running program, so the working directory doesn't matter.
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
    // read gives 0 at the end and -1 on an error, so `count` tells afterwards which it was. An
    // empty file gives an empty string, not nothing.
    while ((count = read(descriptor, block.data(), block.size())) > 0) {
        content.append(block.data(), static_cast<std::size_t>(count));
    }
    close(descriptor);
    if (count < 0) return std::nullopt;
    return content;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    return WriteTogether({{path, std::string(bytes)}});
}

bool Files::WriteTogether(const std::map<std::string, std::string>& files) {
    std::vector<Draft> drafts;
    for (const auto& [path, bytes] : files) {
        // A file that can't be read compares unequal to any bytes, even to none, and so gets a
        // draft.
        if (Read(path) != bytes) drafts.emplace_back(path, bytes);
    }
    for (Draft& draft : drafts) draft.Flush();
    bool all_written = true;
    // With &= each draft is committed even after another has failed, so some files may be replaced
    // and others not.
    for (Draft& draft : drafts) all_written &= draft.Commit();
    return all_written;
}

void Files::Remove(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) Log::Write("can't remove {}: {}", path, std::strerror(errno));
}

// The file keeps its own name too. Copying is for when link fails, as on a disk without hard
// links.
void Files::KeepDamagedCopy(const std::string& path) {
    const auto content = Read(path);
    const auto copy = DamagedCopyPath(path, content);
    // A second name needs no room and no right to read, and Write never changes a file in place.
    if (copy && link(path.c_str(), copy->c_str()) != 0 && content) Write(*copy, *content);
}

void Files::KeepDamagedText(const std::string& path, std::string_view text) {
    if (const auto copy = DamagedCopyPath(path, std::string(text))) Write(*copy, text);
}

DataFolderLock::DataFolderLock(const std::string& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !CanCreateFileIn(folder)) error.assign(errno, std::generic_category());
    if (error) throw std::runtime_error(fmt::format("can't write to the data folder {}: {}", folder, error.message()));

    descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The system drops the lock when the descriptor closes, even if the process is killed.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor doesn't run for a constructor that throws, so the descriptor is closed
        // here.
        close(descriptor_);
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder));
    }
    // Set last, so a refused folder never becomes the data folder. The canonical path is absolute
    // and holds after a change of working directory.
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
    // With an error code remove_all reports a failure there instead of throwing out of a
    // destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}
