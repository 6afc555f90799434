#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "engine/geometry.h"

struct Touch {
    std::int64_t id = 0;
    Vec2 position{};
};

enum class Key { Back, Backspace, SelectAll };

/// What a window, or a stand-in for one, reports.
namespace input_event {

struct FingerDown {
    Touch touch;
    /// A pinned finger counts among the touches but is never the pointer.
    bool pinned = false;
};
struct FingerMove {
    Touch touch;
};
struct FingerUp {
    std::int64_t id;
};
struct Wheel {
    float distance;
};
struct KeyPress {
    Key key;
};
/// Text that was typed or pasted.
struct Typed {
    std::string text;
};
/// The syllable that the input method is still putting together.
struct Composing {
    std::string text;
};

}  // namespace input_event

using InputEvent = std::variant<input_event::FingerDown, input_event::FingerMove, input_event::FingerUp,
                                input_event::Wheel, input_event::KeyPress, input_event::Typed, input_event::Composing>;

/// The touches and keys of this frame, in reference pixels with y down.
/// The pointer is the first finger that comes down while no finger is the pointer.
class Input {
public:
    /// Where the pointer is, or last was.
    static Vec2 Pointer();
    /// It came down in this frame.
    static bool Pressed();
    /// It is down, the frame of the press included.
    static bool Held();
    /// It went up in this frame. This is never the frame of the press.
    static bool Released();
    /// Counts the presses, so that a release can be told to belong to a certain one.
    static std::uint64_t PressNumber();

    /// Every finger that is down.
    static std::span<const Touch> Touches();

    static bool BackPressed();

    /// How far the mouse wheel asks a list to move in this frame; positive moves its rows down.
    static float WheelDistance();

    /// This frame's keys and text, in order, for the focused text field.
    static std::span<const InputEvent> Typing();

    /// Queues an event for the next frame. A press and its release always get a frame each.
    static void Post(InputEvent event);

    /// Whether another component has taken all input (Component::TakesAllInput) from the one being called, which
    /// then sees no touch or key.
    static bool IsTakenElsewhere() { return muted_; }

private:
    friend class Stage;
    static void BeginFrame();
    static void Reset();

    /// Set while the stage calls a component from which another has taken the input.
    static inline bool muted_ = false;
};
