/*
 * Edits a string that the caller owns, keeping only the unfinished composition and the selection
 * flag between events. Composed text stays out of the string until Commit appends it or a Typed
 * event replaces it.
 */
#include "engine/text_editor.h"

#include <utility>

#include "engine/text.h"

namespace {

/// Far more than any field needs; it keeps a pasted book from slowing every frame.
constexpr std::size_t kMostBytes = 512;

void RemoveLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

void TextEditor::Apply(const InputEvent& event, std::string& text) {
    if (const auto* typed = std::get_if<input_event::Typed>(&event)) {
        composition_.clear();
        Insert(typed->text, text);
    } else if (const auto* composing = std::get_if<input_event::Composing>(&event)) {
        composition_ = composing->text;
        // Starting to compose already deletes selected text, though nothing is added yet.
        if (!composition_.empty()) Insert("", text);
    } else if (std::get<input_event::KeyPress>(event).key == Key::SelectAll) {
        all_selected_ = true;
    } else if (composition_.empty()) {  // While it composes, Backspace belongs to the input method.
        all_selected_ ? Insert("", text) : RemoveLastCharacter(text);
    }
}

void TextEditor::Commit(std::string& text) {
    if (!composition_.empty()) Insert(std::exchange(composition_, {}), text);
}

void TextEditor::Insert(std::string_view typed, std::string& text) {
    if (std::exchange(all_selected_, false)) text.clear();
    // The limit is checked between characters, so none is cut in half and the last may end
    // slightly past it. Control characters, line breaks included, are dropped.
    while (!typed.empty() && text.size() < kMostBytes) {
        const std::string_view rest = typed;
        const bool is_control = TakeCodePoint(typed) < ' ';
        if (!is_control) text += rest.substr(0, rest.size() - typed.size());
    }
}
