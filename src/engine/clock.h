#pragma once

#include <cstdint>
#include <functional>

#include "engine/date_time.h"

/// Frame time. It advances only between frames, so everything within one frame sees the same values.
class Time {
public:
    /// Seconds of game time in this frame: the frame's length times the time scale.
    static float Delta() { return delta_; }
    static float RealDelta() { return real_delta_; }

    /// Seconds since start-up: game time, which stands still at time scale 0, and real time, which never does.
    static double Now() { return now_; }
    static double RealNow() { return real_now_; }

    static std::uint64_t Frame() { return frame_; }

    /// The speed of game time from the next frame on: 1 is normal and 0 stops it.
    static float Scale() { return scale_; }
    static void SetScale(float scale) { scale_ = scale; }

private:
    friend class Stage;
    static void BeginFrame(double real_seconds);

    static inline float delta_ = 0;
    static inline float real_delta_ = 0;
    static inline double now_ = 0;
    static inline double real_now_ = 0;
    static inline std::uint64_t frame_ = 0;
    static inline float scale_ = 1;
};

/// The device's calendar clock, in local time. The player can set it, so it may jump either way.
class Clock {
public:
    static DateTime Now();

    /// Replaces the system's clock; an empty function restores it.
    static void SetSource(std::function<DateTime()> source);
};
