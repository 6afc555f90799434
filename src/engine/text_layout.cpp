/*
 * Turns marked-up text into positioned, coloured glyphs. ForEachLetter strips the tags, BreakLines
 * divides the letters into lines, and Block scales those lines to a font size and measures them.
 * LayOutText builds Blocks at falling sizes until one fits, then places its glyphs. Widths and pen
 * positions are in font sizes until they are multiplied by the block's size.
 */
#include "engine/text_layout.h"

#include <charconv>
#include <optional>

#include "engine/font.h"
#include "engine/text.h"

namespace {

// In font sizes.
constexpr float kLinePitch = 1.22f;
constexpr float kBaseline = 0.86f;
constexpr float kTabStop = 2;
/// Room above a top-aligned text and below a bottom-aligned one, where the box has it.
constexpr float kLeading = 0.14f;

constexpr float kSmallestShare = 0.5f;
constexpr float kShrinkStep = 0.95f;

struct Letter {
    char32_t character;
    Color color;
};

// A half-open range of letter indices; a blank or line break that ended the line is not in it.
struct Line {
    std::size_t begin;
    std::size_t end;
    /// In font sizes.
    float width;
};

/// Removes a leading "<color=#rrggbb>" or "<color=#rrggbbaa>", or a "</color>", which gives `outside`.
std::optional<Color> TakeColorTag(std::string_view& text, Color outside) {
    constexpr std::string_view kOpening = "<color=#", kClosing = "</color>";
    if (text.starts_with(kClosing)) {
        text.remove_prefix(kClosing.size());
        return outside;
    }
    if (!text.starts_with(kOpening)) return std::nullopt;

    const std::string_view hex = Before(text.substr(kOpening.size()), '>');
    const std::size_t length = kOpening.size() + hex.size() + 1;
    std::uint32_t value = 0;
    const bool all_hex = std::from_chars(hex.begin(), hex.end(), value, 16).ptr == hex.end();
    // Without a '>' Before returns all the rest, so the length comes out one past the end and the
    // tag is left as ordinary text.
    if (!all_hex || (hex.size() != 6 && hex.size() != 8) || length > text.size()) return std::nullopt;
    text.remove_prefix(length);
    // The surrounding alpha carries over, so a faded text fades its recoloured parts too. With
    // eight digits both alphas multiply: 80 inside an alpha of 0.5 gives about 0.25.
    if (hex.size() == 6) return Color::Hex(value).WithAlpha(outside.a);
    return Color::Hex(value >> 8).WithAlpha(static_cast<float>(value & 0xFF) / 255 * outside.a);
}

/// Calls `visit` with each character, its bytes and its colour.
void ForEachLetter(std::string_view text, const TextStyle& style, auto visit) {
    // Tags do not nest: a closing tag returns to the style's colour, not to that of an earlier
    // tag.
    Color color = style.color;
    while (!text.empty()) {
        if (const auto tag = style.color_tags ? TakeColorTag(text, style.color) : std::nullopt) {
            color = *tag;
            continue;
        }
        const std::string_view rest = text;
        const char32_t character = TakeCodePoint(text);
        visit(Letter{character, color}, rest.substr(0, rest.size() - text.size()));
    }
}

std::vector<Letter> LettersOf(std::string_view text, const TextStyle& style) {
    std::vector<Letter> letters;
    ForEachLetter(text, style, [&](Letter letter, std::string_view) { letters.push_back(letter); });
    return letters;
}

float PenAfter(float pen, char32_t character) {
    // A tab always moves on, even from a stop: a pen at 1.3 goes to 2, and one at 2 goes to 4.
    if (character == '\t') return (std::floor(pen / kTabStop) + 1) * kTabStop;
    return character < ' ' ? pen : pen + Font::MetricsOf(character).advance;
}

/// Breaks at the last blank that fits, or within a word that is longer than a line.
std::vector<Line> BreakLines(const std::vector<Letter>& letters, std::optional<float> widest) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    std::optional<Line> up_to_blank;
    const auto finish = [&](Line finished, std::size_t skipped) {
        lines.push_back(finished);
        line = {finished.end + skipped, finished.end + skipped, 0};
        up_to_blank.reset();
    };
    while (line.end < letters.size()) {
        const char32_t character = letters[line.end].character;
        const float pen = PenAfter(line.width, character);
        // Saved before the blank is added, so its width does not count in the finished line. A
        // blank at the start of a line is no place to break, as that would leave an empty line.
        if (character == ' ' && line.end > line.begin) up_to_blank = line;
        if (character == '\n') {
            finish(line, 1);
        } else if (widest && pen > *widest && line.end > line.begin) {
            finish(up_to_blank.value_or(line), up_to_blank ? 1 : 0);
        } else {
            line = {line.begin, line.end + 1, pen};
        }
    }
    // Added even when empty, so there is at least one line, and a final line break opens another.
    lines.push_back(line);
    return lines;
}

struct Block {
    Block(const std::vector<Letter>& letters, float font_size, bool wrap, float width)
        : lines(BreakLines(letters, wrap ? std::optional(width / font_size) : std::nullopt)), size(font_size) {
        for (const Line& line : lines) extent.x = std::max(extent.x, line.width * size);
        // The last line counts as one font size rather than a full pitch: three lines at size 10
        // take 34.4.
        extent.y = (static_cast<float>(lines.size() - 1) * kLinePitch + 1) * size;
    }

    bool FitsIn(Rect box) const { return extent.x <= box.width + 0.5f && extent.y <= box.height + 0.5f; }

    std::vector<Line> lines;
    float size;
    Vec2 extent{};
};

}  // namespace

TextLayout LayOutText(std::string_view text, const TextStyle& style, Rect box) {
    const std::vector<Letter> letters = LettersOf(text, style);
    Block block(letters, style.size, style.wrap, box.width);
    // Each smaller size wraps anew, since more letters then fit on a line. The test looks one step
    // ahead, so the size stays above half: 25 goes down at most 13 steps, to about 12.8.
    while (!block.FitsIn(box) && block.size * kShrinkStep > style.size * kSmallestShare) {
        block = Block(letters, block.size * kShrinkStep, style.wrap, box.width);
    }

    const float size = block.size;
    const float spare = box.height - block.extent.y;
    // At size 25 the leading is at most 3.5. With 20 to spare, 13 are left for the alignment to
    // share out; with 4 to spare, 2 go on either side whatever the alignment. A text that is too
    // tall gets none.
    const float leading = std::clamp(spare / 2, 0.f, kLeading * size);
    const Vec2 corner{box.x + (box.width - block.extent.x) * style.align.x,
                      box.y + leading + (spare - 2 * leading) * style.align.y};
    TextLayout layout{.glyphs = {},
                      .size = size,
                      .block = {corner.x, corner.y, block.extent.x, block.extent.y},
                      .overflows = !block.FitsIn(box)};

    float baseline = corner.y + kBaseline * size;
    for (const Line& line : block.lines) {
        // Each line is aligned by its own width, not as part of the widest one.
        const float left = box.x + (box.width - line.width * size) * style.align.x;
        float pen = 0;
        // The pen moves in the loop header so that letters without ink, which are skipped below,
        // still take up their room.
        for (std::size_t i = line.begin; i < line.end; pen = PenAfter(pen, letters[i++].character)) {
            const auto [character, color] = letters[i];
            const Rect ink = character > ' ' ? Font::MetricsOf(character).ink : Rect{};
            if (ink.IsEmpty()) continue;
            const Transform placed{.origin = {left + pen * size, baseline}, .scale = {size, size}};
            layout.ink = layout.glyphs.empty() ? placed.Bounds(ink) : layout.ink.Union(placed.Bounds(ink));
            layout.glyphs.push_back({character, placed.origin, color});
        }
        baseline += kLinePitch * size;
    }
    return layout;
}

// Includes the leading above and below, so a box of this height gives LayOutText the full leading:
// one line at size 25 measures 32 high.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    const Block block(LettersOf(text, style), style.size, style.wrap, width);
    return block.extent + Vec2{0, 2 * kLeading * style.size};
}

std::string ReadableText(std::string_view text, const TextStyle& style) {
    std::string readable;
    ForEachLetter(text, style, [&](Letter, std::string_view bytes) { readable += bytes; });
    return readable;
}
