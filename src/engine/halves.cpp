#include "engine/halves.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

Halves::Halves() {
    if (std::thread::hardware_concurrency() >= 2) thread_ = std::thread([this] { Serve(); });
}

Halves::~Halves() {
    if (!thread_.joinable()) return;
    stopping_ = true;
    started_.fetch_add(1, std::memory_order_release);
    started_.notify_one();
    thread_.join();
}

void Halves::AwaitChange(const std::atomic<unsigned>& value, unsigned old) {
    // A few tens of microseconds on most processors: far less than a frame, and as long as waking a sleeping thread
    // may take.
    constexpr int kSpins = 1 << 10;
    for (int spin = 0; spin < kSpins; ++spin) {
        if (value.load(std::memory_order_acquire) != old) return;
#if defined(__SSE2__)
        _mm_pause();
#endif
    }
    for (unsigned now = value.load(std::memory_order_acquire); now == old;
         now = value.load(std::memory_order_acquire)) {
        value.wait(now, std::memory_order_acquire);
    }
}

void Halves::Serve() {
    for (unsigned seen = 0;;) {
        AwaitChange(started_, seen);
        seen = started_.load(std::memory_order_acquire);
        if (stopping_) return;
        job_(context_, 1);
        finished_.store(seen, std::memory_order_release);
        finished_.notify_one();
    }
}
