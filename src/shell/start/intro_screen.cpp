/*
 * Plays the intro as a coroutine: each page sets picture and caption, then waits frame by frame
 * for five seconds or an allowed tap, before a short pause and the loading text.
 */
#include "shell/start/intro_screen.h"

#include <array>

#include "engine/clock.h"
#include "engine/input.h"

namespace {

struct IntroPage {
    const char* picture;
    const char* caption;
};

constexpr std::array IntroImgs{
    IntroPage{"Start/intro_0", "어느 밤, 주머니가 텅 빈 꼬마 마법사에게\n구름이 마법봉 하나를 떨어뜨려 주었어요."},
    IntroPage{"Start/intro_1", "그 마법봉으로 구름을 콕 찔렀더니\n하늘에서 돈이 쏟아지지 뭐예요!"},
};

constexpr float kSkippableAfter = 0.3f;
constexpr float kPageSeconds = 5;
constexpr float kClosingSeconds = 0.5f;

}  // namespace

Routine IntroScreen::Play(bool skippable) {
    TouchToContinue.active = skippable;
    for (const IntroPage& page : IntroImgs) {
        picture_.picture = page.picture;
        caption_.text = page.caption;
        for (float timer = 0; timer <= kPageSeconds;) {
            co_await NextFrame();
            timer += Time::Delta();
            // The timer restarts with each page, so a press in its first 0.3 seconds, such as the
            // end of a double tap, is ignored.
            if (skippable && timer > kSkippableAfter && Input::Pressed()) break;
        }
    }
    co_await Seconds(kClosingSeconds);
    TouchToContinue.active = false;
    Nowloading.text = "Now Loading...";
    // It must reach the screen before the load begins.
    co_await NextFrame();
}
