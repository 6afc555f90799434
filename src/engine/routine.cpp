/*
 * Starts coroutines and, once a frame, resumes those whose wait is over. A wait leaves its
 * condition and the innermost suspended coroutine in the routine's shared state; ResumeDue tests
 * the first before Resume continues the second. Handles hold that state weakly, so stopping only
 * sets a flag, and a later sweep in ResumeDue erases the entry.
 */
#include "engine/routine.h"

#include "engine/clock.h"
#include "engine/log.h"

namespace {

/// Keeps a wait of 0.3f seconds at 18 frames, although that float is a hair more than 0.3.
constexpr double kRoundingSlack = 1e-5;

Wait WaitOn(double (*now)(), float seconds) {
    return Wait([now, end = now() + seconds - kRoundingSlack] { return now() >= end; });
}

}  // namespace

Wait NextFrame() {
    return Wait([] { return true; });
}

Wait Seconds(float seconds) {
    return WaitOn(Time::Now, seconds);
}

Wait RealSeconds(float seconds) {
    return WaitOn(Time::RealNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    // Tested before the return, since the move there leaves `condition` unusable.
    const bool holds = condition();
    return Wait(std::move(condition), holds);
}

bool RoutineHandle::IsRunning() const {
    const auto state = state_.lock();
    return state && !state->stopped;
}

void RoutineHandle::Stop() {
    if (const auto state = state_.lock()) state->stopped = true;
}

RoutineHandle RoutineSet::Start(Routine routine) {
    const auto entry = std::make_shared<Entry>(std::move(routine));
    // Must precede the first resume, because a wait stores its condition through this pointer.
    entry->routine.handle_.promise().state = entry.get();
    entry->innermost = entry->routine.handle_;
    entries_.push_back(entry);
    Resume(*entry);
    return RoutineHandle(entry);
}

void RoutineSet::ResumeDue() {
    // By index: a resumed routine may start others.
    for (std::size_t i = 0; i < entries_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Entry& entry = *entries_[i];
        // A routine started during this loop is appended and reached in the same pass; the frame
        // check keeps its NextFrame from ending at once.
        if (!entry.stopped && entry.suspended_in_frame != Time::Frame() && entry.is_due()) Resume(entry);
    }
    std::erase_if(entries_, [](const auto& entry) { return entry->stopped; });
}

void RoutineSet::Resume(Entry& entry) {
    entry.innermost.resume();
    entry.suspended_in_frame = Time::Frame();
    if (!entry.routine.handle_.done()) return;

    entry.stopped = true;
    try {
        entry.routine.handle_.promise().RethrowFailure();
    } catch (const std::exception& failure) {
        Log::Fault(fmt::format("a routine failed: {}", failure.what()));
    }
}
