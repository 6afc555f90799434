#pragma once

#include <string_view>

#include "engine/date_time.h"

// Local notifications, which let the player sleep until 9 o'clock.

/// True from midnight to 08:59.
bool IsNight(DateTime time);

/// Moves a time of the night on by whole hours into the 9 o'clock hour: 03:25:10 becomes 09:25:10.
DateTime HoldUntilMorning(DateTime due);

/// Sets the notification `id`, always shown, for `due`. The delay is counted from `now`, to the nearest second.
void ScheduleNotification(int id, std::string_view text, DateTime due, DateTime now);
void CancelNotification(int id);
