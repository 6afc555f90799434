#pragma once

#include <string>

#include "engine/input.h"

/// The typing state of a focused one-line text field. The caret is always at the end.
class TextEditor {
public:
    /// Applies one key or piece of text.
    void Apply(const InputEvent& event, std::string& text);

    /// Accepts the unfinished syllable as it stands.
    void Commit(std::string& text);

    const std::string& Composition() const { return composition_; }
    bool AllSelected() const { return all_selected_; }

private:
    void Insert(std::string_view typed, std::string& text);

    std::string composition_;
    bool all_selected_ = true;
};
