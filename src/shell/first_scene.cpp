/*
 * Shows the logo until two seconds have been counted or a press comes after the first half second,
 * then loads the start scene.
 */
#include "shell/first_scene.h"

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/stage.h"
#include "shell/scene_names.h"

Routine FirstScene::ShowLogo() {
    constexpr float kSkippableAfter = 0.5f;
    constexpr float kLength = 2;

    LogoNuvra.active = true;
    for (float timer = Time::Delta(); timer <= kLength; timer += Time::Delta()) {
        if (timer > kSkippableAfter && Input::Pressed()) break;
        co_await NextFrame();
    }
    Stage::LoadScene(kLogoScene);
}
