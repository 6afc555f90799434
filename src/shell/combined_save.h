#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The whole player state in one text, as the messenger platform keeps it: eight sections, each but the last
/// followed by a separator of its own. A section is cut at the first occurrence of each separator.
class CombinedSave {
public:
    enum Section { Economy, Achievements, SupportObjects, Building, PlayInfo, Characters, RankWar, LastLoadTime };

    static constexpr std::string_view kSeparators = "$#&^~;*";

    /// Every byte above 127 becomes "?", as in every reading of the private data.
    static std::string AsAscii(std::string_view bytes);

    /// The signed-in player's private data read that way, or nothing when there is none.
    static std::optional<std::string> FromMessenger();

    /// Nothing unless the separators on both sides of the section are there, in order.
    static std::optional<std::string> Cut(std::string_view text, Section section);

    /// The same, but a section whose own separator does not follow runs to the end of the text.
    static std::optional<std::string> CutOpenEnded(std::string_view text, Section section);
};
