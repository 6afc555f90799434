#pragma once

#include <string>
#include <string_view>

/// Integers and texts by key, kept in one file of the data folder. Every change is written at once.
/// A key that is missing, or holds the other kind, reads as 0 or as the empty text.
class Preferences {
public:
    static int GetInt(std::string_view key);
    static std::string GetString(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetString(std::string_view key, std::string_view value);
    static void Delete(std::string_view key);
    /// Keeps the text of a key that its reader can't use as "preferences.<key>.damaged" in the data folder, before
    /// the key goes.
    static void KeepDamaged(std::string_view key);

    /// Reads the file of the current data folder. A file that holds anything but one object of integers and texts
    /// is damaged: it is kept as ".damaged" and the preferences start afresh.
    static void Load();
};
