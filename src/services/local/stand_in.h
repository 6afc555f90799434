#pragma once

#include <functional>

#include "engine/component.h"
#include "engine/curl_client.h"

/// What the built-in stand-ins for the outside parties share. Each is a persistent component.
class StandIn : public Component {
protected:
    /// Runs `answer` on the next frame, even while game time stands still. Answers keep their order.
    void Later(std::function<void()> answer) { StartRoutine(OnNextFrame(std::move(answer))); }

    /// Runs `give_up` when a call that gets no answer has waited as long as a request over the network does.
    void AfterSilence(std::function<void()> give_up) { StartRoutine(OnTimeout(std::move(give_up))); }

private:
    static Routine OnNextFrame(std::function<void()> answer) {
        co_await NextFrame();
        answer();
    }

    static Routine OnTimeout(std::function<void()> give_up) {
        co_await RealSeconds(CurlClient::kPatience);
        give_up();
    }
};
