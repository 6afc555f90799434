/*
 * Delays a call with a routine, whose by-value parameters keep the action alive across the wait.
 */
#include "engine/component.h"

namespace {

Routine DelayedCall(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

RoutineHandle Component::CallAfter(float seconds, std::function<void()> action) {
    return StartRoutine(DelayedCall(seconds, std::move(action)));
}
