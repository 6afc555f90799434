/*
 * Moves times out of the night and passes notifications to the live-ops service.
 */
#include "shell/notifications.h"

#include <cmath>

#include "services/services.h"

namespace {

constexpr int kMorningHour = 9;

}  // namespace

bool IsNight(DateTime time) {
    return time.ToParts().hour < kMorningHour;
}

DateTime HoldUntilMorning(DateTime due) {
    return IsNight(due) ? due.AddHours(kMorningHour - due.ToParts().hour) : due;
}

void ScheduleNotification(int id, std::string_view text, DateTime due, DateTime now) {
    // The service takes a delay, not a time: 90.6 seconds from `now` become 91.
    Services::live_ops->SetLocalNotification(std::llround(due.SecondsSince(now)), text, id, true);
}

void CancelNotification(int id) {
    Services::live_ops->CancelLocalNotification(id);
}
