#pragma once

#include <SDL.h>

#include <functional>
#include <optional>

#include "engine/geometry.h"

/// Posts a desktop's mouse, touch and keyboard events to Input as a phone's. For the engine's own source files only.
class EventTranslator {
public:
    /// `to_reference` turns a place in the window, given as fractions of its size, into reference pixels.
    explicit EventTranslator(std::function<Vec2(Vec2)> to_reference) : to_reference_(std::move(to_reference)) {}

    void Translate(const SDL_Event& event, Vec2 window_size);

    /// Where a right click has left a second finger. It stays until the next left click ends or another right click.
    std::optional<Vec2> PinnedFinger() const { return pinned_; }
    void Unpin();

private:
    void TranslateButton(const SDL_MouseButtonEvent& button, Vec2 position);

    std::function<Vec2(Vec2)> to_reference_;
    std::optional<Vec2> pinned_;
};
