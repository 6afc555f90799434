#pragma once

#include <functional>

#include "engine/component.h"

/// What the built-in stand-ins for the outside parties share. Each is a persistent component.
class StandIn : public Component {
protected:
    /// Runs `answer` on the next frame, even while game time stands still. Answers keep their order.
    void Later(std::function<void()> answer) { StartRoutine(OnNextFrame(std::move(answer))); }

private:
    static Routine OnNextFrame(std::function<void()> answer) {
        co_await NextFrame();
        answer();
    }
};
