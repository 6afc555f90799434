#pragma once

#include <atomic>
#include <thread>

/// Does a large piece of work in two halves at once: one on the calling thread, the other on a thread of its own, which
/// waits for the next piece. On a machine with one core both halves are done in turn. For the engine's own source files
/// only.
class Halves {
public:
    Halves();
    ~Halves();
    Halves(const Halves&) = delete;
    Halves& operator=(const Halves&) = delete;

    /// Calls `work(0)` and `work(1)`, which must not touch what the other touches, and returns when both have done.
    template <class Work>
    void Both(const Work& work) {
        if (!thread_.joinable()) {
            work(0);
            work(1);
            return;
        }
        job_ = [](const void* context, int half) { (*static_cast<const Work*>(context))(half); };
        context_ = &work;
        const unsigned piece = started_.load(std::memory_order_relaxed) + 1;
        started_.store(piece, std::memory_order_release);
        started_.notify_one();
        work(0);
        AwaitChange(finished_, piece - 1);
    }

private:
    /// Waits until `value` is no longer `old`: first on the processor for a little while, as the next piece of work
    /// or the other half of this one tends to come soon, and then asleep.
    static void AwaitChange(const std::atomic<unsigned>& value, unsigned old);
    void Serve();

    void (*job_)(const void*, int) = nullptr;
    const void* context_ = nullptr;
    bool stopping_ = false;
    /// Pieces of work handed to the other thread, and those it has done.
    std::atomic<unsigned> started_{0};
    std::atomic<unsigned> finished_{0};
    std::thread thread_;
};
