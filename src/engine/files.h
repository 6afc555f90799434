#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

/// Whole files by path. Bytes travel in std::string.
class Files {
public:
    /// The app's private folder, without a slash at the end.
    static const std::string& DataFolder();

    /// A built asset such as "Text/terms.txt". Assets lie beside the program.
    static std::string AssetPath(std::string_view name);

    /// A text asset. A missing one is a fault and reads as empty.
    static std::string ReadAsset(std::string_view name);

    static bool Exists(const std::string& path);

    /// Nothing when the file is missing or can't be read.
    static std::optional<std::string> Read(const std::string& path);

    /// Replaces the file, making its folder if need be. The new content is on the disk before it takes the old
    /// one's place, so a kill or a full disk leaves the old content whole. A failure is logged.
    /// A file that already has this content is left alone.
    static bool Write(const std::string& path, std::string_view bytes);

    /// The same for several contents by their paths. They go to the disk side by side, so that the waits overlap.
    static bool WriteTogether(const std::map<std::string, std::string>& files);

    static void Remove(const std::string& path);

    /// Keeps the unusable content of a file beside it, as "<path>.damaged" or, when an earlier and different
    /// copy has that name, "<path>.damaged.2" and so on.
    static void KeepDamagedCopy(const std::string& path);
    /// The same for a text that came from elsewhere, as if it were the content of `path`.
    static void KeepDamagedText(const std::string& path, std::string_view text);
};

/// Makes a folder the data folder and keeps other copies of the program out of it while it lives.
class DataFolderLock {
public:
    /// Creates the folder if need be. Throws a one-line reason when it is unwritable or in use.
    explicit DataFolderLock(const std::string& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_ = -1;
};

/// A fresh folder that is removed, with all that is in it, when this object ends.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};
