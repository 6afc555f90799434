#include "engine/clock.h"

#include <algorithm>
#include <ctime>

namespace {

/// After a stall or a pause the game takes one short step and does not try to catch up.
constexpr double kLongestFrame = 1.0 / 3;

std::function<DateTime()> clock_source;

DateTime SystemTime() {
    timespec now{};
    timespec_get(&now, TIME_UTC);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    const auto minute =
        DateTime::FromParts({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min});
    return minute.value_or(DateTime::Min()).AddSeconds(local.tm_sec + static_cast<double>(now.tv_nsec) / 1e9);
}

}  // namespace

void Time::BeginFrame(double real_seconds) {
    const double step = std::min(real_seconds, kLongestFrame);
    real_delta_ = static_cast<float>(step);
    delta_ = real_delta_ * scale_;
    now_ += step * scale_;
    real_now_ += real_seconds;
    ++frame_;
}

DateTime Clock::Now() {
    return clock_source ? clock_source() : SystemTime();
}

void Clock::SetSource(std::function<DateTime()> source) {
    clock_source = std::move(source);
}
