#pragma once

#include <string>
#include <string_view>

/// The two things that the game asks of the phone itself.
class AndroidManager {
public:
    /// Copies the text to the clipboard and tells the player how that went.
    static void ExportString(const std::string& text);

    /// Logs why when it is false.
    static bool CheckInstalledPackage(std::string_view packageName);
};
