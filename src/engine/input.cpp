/*
 * Turns a queue of input events into a steady picture of each frame. Post only appends; BeginFrame
 * clears what belonged to the last frame and feeds events in order to the Take overloads until one
 * refuses. The refused event and those behind it wait, so quick taps are spread over frames and
 * keep their order. The readers then report this state, most of them as empty while muted.
 */
#include "engine/input.h"

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace {

using namespace input_event;

/// What lasts from frame to frame.
struct Fingers {
    std::vector<Touch> touches;
    // Empty while no finger is the pointer; the position below outlasts it.
    std::optional<std::int64_t> pointer_id;
    Vec2 pointer{};
};

/// What is true for one frame only.
struct Happenings {
    bool pressed = false;
    bool released = false;
    bool back = false;
    float wheel = 0;
    // Moves and releases of these fingers wait for the next frame, so that a press is seen where
    // it landed.
    std::vector<std::int64_t> new_fingers;
    std::vector<InputEvent> typing;
};

std::deque<InputEvent> queue;
Fingers fingers;
Happenings frame;
// Kept apart from the state that Reset clears, so a number is not given out again after it.
std::uint64_t press_number = 0;

bool IsNew(std::int64_t id) {
    return std::ranges::find(frame.new_fingers, id) != frame.new_fingers.end();
}

// Each of these takes its event into the frame, or returns false to leave it and all after it for the next one.

bool Take(const FingerMove& event) {
    if (IsNew(event.touch.id)) return false;
    const auto touch = std::ranges::find(fingers.touches, event.touch.id, &Touch::id);
    if (touch != fingers.touches.end()) *touch = event.touch;
    if (fingers.pointer_id == event.touch.id) fingers.pointer = event.touch.position;
    return true;
}

bool Take(const FingerDown& event) {
    // Released and then Pressed within one frame would look like a press followed by its release.
    if (frame.released) return false;
    // A second report of a finger already down counts as a move, which keeps each id in the list
    // once.
    if (std::ranges::count(fingers.touches, event.touch.id, &Touch::id) > 0) return Take(FingerMove{event.touch});
    fingers.touches.push_back(event.touch);
    frame.new_fingers.push_back(event.touch.id);
    // A finger that was down beside the pointer does not take over when the pointer lifts; only a
    // new one can.
    if (!fingers.pointer_id && !event.pinned) {
        fingers.pointer_id = event.touch.id;
        fingers.pointer = event.touch.position;
        frame.pressed = true;
        ++press_number;
    }
    return true;
}

bool Take(const FingerUp& event) {
    // Down and up queued together give Pressed in one frame and Released in the next.
    if (IsNew(event.id)) return false;
    std::erase_if(fingers.touches, [&](const Touch& touch) { return touch.id == event.id; });
    if (fingers.pointer_id == event.id) {
        fingers.pointer_id.reset();
        frame.released = true;
    }
    return true;
}

bool Take(const Wheel& event) {
    frame.wheel += event.distance;
    return true;
}

bool Take(const KeyPress& event) {
    // The flag holds one press, so a second Back is refused and gets a frame of its own.
    if (event.key == Key::Back) return !std::exchange(frame.back, true);
    frame.typing.emplace_back(event);
    return true;
}

// Typed and Composing land here, as the overloads above match the other events exactly.
bool Take(const auto& text_event) {
    frame.typing.emplace_back(text_event);
    return true;
}

}  // namespace

Vec2 Input::Pointer() {
    return fingers.pointer;
}

bool Input::Pressed() {
    return !muted_ && frame.pressed;
}

bool Input::Held() {
    return !muted_ && fingers.pointer_id.has_value();
}

bool Input::Released() {
    return !muted_ && frame.released;
}

std::uint64_t Input::PressNumber() {
    return press_number;
}

std::span<const Touch> Input::Touches() {
    // The span looks into the list itself and must not be kept past the next BeginFrame or Reset.
    return muted_ ? std::span<const Touch>() : fingers.touches;
}

bool Input::BackPressed() {
    return !muted_ && frame.back;
}

float Input::WheelDistance() {
    return muted_ ? 0 : frame.wheel;
}

std::span<const InputEvent> Input::Typing() {
    return muted_ ? std::span<const InputEvent>() : frame.typing;
}

void Input::Post(InputEvent event) {
    queue.push_back(std::move(event));
}

void Input::BeginFrame() {
    // With this cleared no Take has a reason to refuse, so each frame uses up at least one waiting
    // event.
    frame = {};
    while (!queue.empty() && std::visit([](const auto& event) { return Take(event); }, queue.front())) {
        queue.pop_front();
    }
}

void Input::Reset() {
    queue.clear();
    fingers = {};
    frame = {};
}
