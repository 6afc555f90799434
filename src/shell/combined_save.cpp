/*
 * Reads the messenger's private data as ASCII and cuts single sections out of such a text by
 * searching for separators.
 */
#include "shell/combined_save.h"

#include <algorithm>

#include "engine/text.h"
#include "services/messenger.h"

std::string CombinedSave::AsAscii(std::string_view bytes) {
    std::string text(bytes);
    std::ranges::replace_if(
        text, [](unsigned char byte) { return byte > 127; }, '?');
    return text;
}

std::optional<std::string> CombinedSave::FromMessenger() {
    const auto& bytes = Messenger::user_info.privateData;
    return bytes ? std::optional(AsAscii(*bytes)) : std::nullopt;
}

std::optional<std::string> CombinedSave::Cut(std::string_view text, Section section) {
    if (section != LastLoadTime) {
        // For Achievements in "a$b#c", the "#" at 3 leaves "a$b", and CutOpenEnded takes what
        // follows "$": "b". Were "#" first, no "$" would be left and the result would be nothing.
        const std::size_t end = text.find(kSeparators[section]);
        if (end == std::string_view::npos) return std::nullopt;
        text = text.substr(0, end);
    }
    return CutOpenEnded(text, section);
}

std::optional<std::string> CombinedSave::CutOpenEnded(std::string_view text, Section section) {
    const auto rest = section == Economy ? text : After(text, kSeparators[section - 1]);
    if (!rest) return std::nullopt;
    // LastLoadTime is 7 and the separators end at index 6, so it borrows the last one.
    return std::string(Before(*rest, section == LastLoadTime ? kSeparators.back() : kSeparators[section]));
}
