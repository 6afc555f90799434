#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// Routines are coroutines that wait across frames:
//
//     Routine Door::Open() {
//         co_await Seconds(0.5f);
//         co_await Swing();  // another routine, or a Task<T> with a result
//     }
//
// Calling one runs nothing yet: await it, or hand it to Component::StartRoutine. Its arguments must be values,
// since it outlives the call. GCC 12 destroys braced temporaries and capturing lambdas twice when they stand
// inside a co_await expression and own memory, so give those a name first.

/// A started routine with the chain of routines that it awaits: where it stands, and what it waits for.
struct RoutineState {
    std::coroutine_handle<> innermost;
    std::function<bool()> is_due;
    std::uint64_t suspended_in_frame = 0;
    bool stopped = false;
};

namespace routine_detail {

struct PromiseBase {
    struct ResumeAwaiter {
        bool await_ready() noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) noexcept {
            return finished.promise().awaiter;
        }
        void await_resume() noexcept {}
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ResumeAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
    void RethrowFailure() const {
        if (failure) std::rethrow_exception(failure);
    }

    RoutineState* state = nullptr;
    std::coroutine_handle<> awaiter = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result = std::move(value); }
    T TakeResult() {
        RethrowFailure();
        return std::move(*result);
    }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() {}
    void TakeResult() const { RethrowFailure(); }
};

}  // namespace routine_detail

/// A routine that gives its awaiter a `T`.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : routine_detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> awaiter) {
        handle_.promise().state = awaiter.promise().state;
        handle_.promise().awaiter = awaiter;
        return handle_;
    }
    T await_resume() { return handle_.promise().TakeResult(); }

private:
    friend class RoutineSet;
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    std::coroutine_handle<promise_type> handle_;
};

using Routine = Task<void>;

/// What a routine awaits to sleep until a later frame.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> is_due, bool due_already = false)
        : is_due_(std::move(is_due)), due_already_(due_already) {}

    bool await_ready() const { return due_already_; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        routine.promise().state->innermost = routine;
        routine.promise().state->is_due = std::move(is_due_);
    }
    void await_resume() const {}

private:
    std::function<bool()> is_due_;
    bool due_already_;
};

Wait NextFrame();
/// Game time: this never ends while the time scale is 0.
Wait Seconds(float seconds);
Wait RealSeconds(float seconds);
/// Tests the condition now and then once a frame; goes straight on when it already holds.
Wait Until(std::function<bool()> condition);

/// Names a started routine. It is harmless once the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineState> state) : state_(std::move(state)) {}

    bool IsRunning() const;
    /// The routine is never resumed again. One that stops itself still runs to its next wait.
    void Stop();

private:
    std::weak_ptr<RoutineState> state_;
};

/// The running routines of one owner. They end with it.
class RoutineSet {
public:
    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine);
    void ResumeDue();
    void Clear() { entries_.clear(); }

private:
    struct Entry : RoutineState {
        explicit Entry(Routine started) : routine(std::move(started)) {}
        Routine routine;
    };

    static void Resume(Entry& entry);

    std::vector<std::shared_ptr<Entry>> entries_;
};
