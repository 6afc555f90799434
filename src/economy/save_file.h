#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "economy/record.h"

/// The save files: one per owner and player, each a record in UTF-8 under DES-CBC (see docs/formats.md).
///
///     SaveDataPath = SaveFile::Open("/BuildData", user_id);    // in every loader, whatever the source
///     SaveFile::Load(SaveDataPath, LoadData);
///     SaveFile::Write(SaveDataPath, GetSaveData());
///
/// Nothing here throws or reaches the player: a failure is one line in the log.
class SaveFile {
public:
    enum class Result {
        Loaded,
        Missing,
        /// It could not be read or decrypted, so the parser did not run.
        Unreadable,
        /// The parser threw RecordError; what it had set until then stays.
        Malformed,
    };

    /// Eight characters each, from the settings, before the first use.
    static void SetCipher(std::string key, std::string iv);

    /// The data folder, the prefix and the user id. Characters of the id that could lead elsewhere are escaped.
    static std::string PathOf(std::string_view prefix, std::string_view user_id);

    /// The decrypted text, or nothing. It logs nothing and changes nothing, as a preview needs.
    static std::optional<std::string> Read(const std::string& path);

    // For the owner of a file.

    /// Gives the path and allows writing to it. An owner calls this when it loads.
    static std::string Open(std::string_view prefix, std::string_view user_id);

    /// Hands the file's whole text to the parser. Of an unreadable or malformed file a ".damaged" copy is kept.
    static Result Load(const std::string& path, const RecordParser& parse);

    /// Replaces the file atomically. Does nothing, silently, unless the path is open.
    static void Write(const std::string& path, std::string_view text);

    /// Holds all writes back until it ends, and then writes the last text of each file, all in one go. That saves
    /// waiting for the disk again and again. Nothing may load or delete a save meanwhile.
    class Batch {
    public:
        Batch();
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
    };

    /// Removes the file if there is one, open or not.
    static void Delete(const std::string& path);

    /// For when the player leaves: no owner can write until it has loaded, and so opened its file, again.
    /// Call it before resetting the owners, so that their blank state never replaces the player's files.
    static void CloseAll();
};
