/*
 * Decides when the free attendance spin is due and words the rule for the player.
 */
#include "bonusgames/roulette/attendance_rules.h"

#include <fmt/core.h>

namespace {

constexpr double kHoursBetweenSpins = 3;

}  // namespace

// A VIP who spun at 14:59 is due again at 15:00. The hours are only compared for difference, so an
// earlier hour counts as due too.
bool IsAttendanceDue(DateTime now, DateTime last_spin, bool vip) {
    return vip ? now.WholeHour() != last_spin.WholeHour() : now >= NextAttendanceTime(last_spin, false);
}

DateTime NextAttendanceTime(DateTime last_spin, bool vip) {
    // For a VIP, 14:59 becomes 15:59 and is cut to 15:00.
    return vip ? last_spin.AddHours(1).WholeHour() : last_spin.AddHours(kHoursBetweenSpins);
}

std::string AttendanceRuleText(DateTime last_spin, bool vip) {
    const std::string time = SpinTimeText(last_spin);
    if (!vip) return fmt::format("출석룰렛은 사용 후 3시간마다 사용할 수 있습니다.\n마지막 룰렛 사용 시간 : {}", time);
    return fmt::format("VIP 회원의 출석룰렛은 매시간 정각이 지나면 사용할 수 있습니다.\n마지막 룰렛 사용 시간 : {}",
                       time);
}

std::string SpinTimeText(DateTime time) {
    return time.Format("HH:mm yy/MM/dd");
}
