#pragma once

#include <string>

#include "engine/date_time.h"

// When the free attendance spin is due: three hours after the last one or, for a VIP, in any other clock hour.

bool IsAttendanceDue(DateTime now, DateTime last_spin, bool vip);
DateTime NextAttendanceTime(DateTime last_spin, bool vip);
/// The rule and the time of the last spin, in two lines.
std::string AttendanceRuleText(DateTime last_spin, bool vip);

/// How the roulettes write a time.
std::string SpinTimeText(DateTime time);
