/*
 * Turns a folder of plain text records into the save files of one account. PreparedRecords reads
 * each .txt file into a map keyed by the file's stem, and InstallSaves writes that map through
 * SaveFile, then copies preferences.json beside the results. Both find the folder through
 * FolderOf, which throws before a record is written if there is none.
 */
#include "playtest/prepared_saves.h"

#include <fmt/core.h>

#include <filesystem>

#include "economy/save_file.h"
#include "engine/text.h"

namespace fs = std::filesystem;

namespace {

fs::path FolderOf(std::string_view name) {
    fs::path folder = fs::path(CLOUDWAND_SAVES_DIR) / name;
    // An empty name would give the saves folder itself, which is a directory, so it is refused
    // separately.
    if (name.empty() || !fs::is_directory(folder)) throw std::runtime_error("no prepared save in " + folder.string());
    return folder;
}

/// A record has no line breaks of its own, so its file may be laid out in lines, with comments between them.
std::string JoinLines(std::string_view text) {
    std::string record;
    for (const std::string_view line : Split(text, '\n')) {
        // Only a # in the first column marks a comment; an indented one is kept as part of the
        // record.
        if (!line.starts_with('#')) record += line;
    }
    return record;
}

}  // namespace

std::map<std::string, std::string> PreparedRecords(std::string_view name) {
    std::map<std::string, std::string> records;
    for (const fs::path& file : fs::directory_iterator(FolderOf(name))) {
        if (file.extension() == ".txt") records[file.stem()] = JoinLines(Files::Read(file).value());
    }
    return records;
}

void InstallSaves(std::string_view name, const Player::Options& options) {
    // Held until the function returns, so it spans the record writes and the copy of the
    // preferences.
    const DataFolderLock data_folder(options.data_folder);
    // Has to come before the writes, which are handed no key of their own.
    SaveFile::SetCipher(options.settings.save.key, options.settings.save.iv);
    for (const auto& [prefix, record] : PreparedRecords(name)) {
        SaveFile::Write(SaveFile::Open('/' + prefix, options.settings.messenger.user_id), record);
    }
    SaveFile::CloseAll();
    fs::copy(FolderOf(name) / "preferences.json", options.data_folder, fs::copy_options::overwrite_existing);
}
