/*
 * Turns SDL's mouse, wheel, touch and keyboard events into the input events of a touch screen and
 * posts them to Input. The mouse acts as a finger with an id of its own, and a right click puts
 * down a second finger that stays. Places pass through to_reference_ as fractions of the window,
 * the form in which SDL already gives touches. The place of the pinned finger is what is
 * remembered from one event to the next.
 */
#include "engine/event_translator.h"

#include "engine/input.h"
#include "engine/sdl.h"

namespace {

using namespace input_event;

// Real fingers have ids from 0 up.
constexpr std::int64_t kMouseFinger = -1;
constexpr std::int64_t kPinnedFinger = -2;

constexpr float kWheelNotch = 127;

void TranslateKey(const SDL_KeyboardEvent& key) {
    const bool control = (key.keysym.mod & KMOD_CTRL) != 0;
    const SDL_Keycode code = key.keysym.sym;
    // SDL repeats the key-down event of a held key. Back counts the first alone, while Backspace
    // goes on with each repeat.
    if ((code == SDLK_ESCAPE || code == SDLK_AC_BACK) && key.repeat == 0) Input::Post(KeyPress{Key::Back});
    if (code == SDLK_BACKSPACE) Input::Post(KeyPress{Key::Backspace});
    if (code == SDLK_a && control) Input::Post(KeyPress{Key::SelectAll});
    if (code == SDLK_v && control) {
        // SDL_GetClipboardText returns memory that the caller must free with SDL_free.
        const std::unique_ptr<char, SdlDeleter<SDL_free>> pasted(SDL_GetClipboardText());
        if (pasted) Input::Post(Typed{pasted.get()});
    }
}

}  // namespace

void EventTranslator::Translate(const SDL_Event& event, Vec2 window_size) {
    // At x 400 in a window 800 wide, 0.5 is what goes to to_reference_.
    const auto at_mouse = [&](int x, int y) {
        return to_reference_({static_cast<float>(x) / window_size.x, static_cast<float>(y) / window_size.y});
    };
    const auto finger = [&] {
        return Touch{event.tfinger.fingerId, to_reference_({event.tfinger.x, event.tfinger.y})};
    };

    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return TranslateButton(event.button, at_mouse(event.button.x, event.button.y));
        case SDL_MOUSEMOTION: return Input::Post(FingerMove{{kMouseFinger, at_mouse(event.motion.x, event.motion.y)}});
        case SDL_MOUSEWHEEL: return Input::Post(Wheel{event.wheel.preciseY * kWheelNotch});
        case SDL_FINGERDOWN: return Input::Post(FingerDown{finger()});
        case SDL_FINGERMOTION: return Input::Post(FingerMove{finger()});
        case SDL_FINGERUP: return Input::Post(FingerUp{event.tfinger.fingerId});
        case SDL_KEYDOWN: return TranslateKey(event.key);
        case SDL_TEXTINPUT: return Input::Post(Typed{event.text.text});
        case SDL_TEXTEDITING: return Input::Post(Composing{event.edit.text});
        default: return;
    }
}

void EventTranslator::TranslateButton(const SDL_MouseButtonEvent& button, Vec2 position) {
    const bool down = button.state == SDL_PRESSED;
    if (button.button == SDL_BUTTON_LEFT && down) {
        Input::Post(FingerDown{{kMouseFinger, position}});
    } else if (button.button == SDL_BUTTON_LEFT) {
        Input::Post(FingerUp{kMouseFinger});
        Unpin();
    } else if (button.button == SDL_BUTTON_RIGHT && down) {
        // This right click just lifts the pinned finger; the next one pins it anew.
        if (pinned_) return Unpin();
        pinned_ = position;
        Input::Post(FingerDown{.touch = {kPinnedFinger, position}, .pinned = true});
    }
}

void EventTranslator::Unpin() {
    if (pinned_) Input::Post(FingerUp{kPinnedFinger});
    pinned_.reset();
}
