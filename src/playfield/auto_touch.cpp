// The auto-touch item: a held finger keeps swinging while a gauge of seconds drains, and an empty gauge recharges.

#include "engine/clock.h"
#include "engine/input.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "playfield/field_props.h"

namespace {

constexpr float kSecondsPerLevel = 5;
/// The end of the recharge while none runs.
constexpr DateTime kIdle = DateTime::Max();

}  // namespace

bool charactercontrol::IsAutoTouchOn() {
    // The preference works in reverse: 0 means switched on, and any other value switches the
    // bought item off.
    return AutoUseLevel != 0 && Preferences::GetInt(UseAutoKey) == 0;
}

float charactercontrol::GetMaxAutoGauge() {
    // Level 0 gives 5 seconds, level 1 gives 10 and level 3 gives 20.
    return kSecondsPerLevel + kSecondsPerLevel * static_cast<float>(AutoUseLevel);
}

float charactercontrol::GetAutoGaugeRecoverTime() {
    const float capacity = GetMaxAutoGauge();
    // Whole-number division drops the fraction: a clamped level of 1 saves 0 percent and 10 saves
    // 9. A 20-second gauge then recharges in 18.2 seconds.
    const int percent_saved = std::clamp(AutoRecoverLevel, 0, kMaxAutoRecoverLevel) * 90 / 100;
    return capacity + capacity * static_cast<float>(percent_saved) / -100;
}

void charactercontrol::UpgradeMaxAutoGauge() {
    // Read before the level rises, because the capacity depends on it. With 4 of 10 seconds left,
    // 6 are used, and the next level leaves 9 of 15. The first level starts with a full gauge.
    const float used = AutoUseLevel == 0 ? 0 : GetMaxAutoGauge() - AutoGauge;
    AutoUseLevel = Raised(AutoUseLevel, 0, kMaxAutoUseLevel);
    AutoGauge = GetMaxAutoGauge() - used;
    // The added seconds take the place of a running recharge.
    AutoGauge_Recover_MaxTime = kIdle;
    AutoObject.active = true;
}

void charactercontrol::UpgradeAutoGaugeRecoverTime() {
    // Finds when the recharge began, using the old duration, so that the time already waited still
    // counts under the new one. While idle the result goes unused.
    const DateTime start = AutoGauge_Recover_MaxTime.AddSeconds(-GetAutoGaugeRecoverTime());
    AutoRecoverLevel = Raised(AutoRecoverLevel, 0, kMaxAutoRecoverLevel);
    if (AutoGauge_Recover_MaxTime != kIdle) AutoGauge_Recover_MaxTime = start.AddSeconds(GetAutoGaugeRecoverTime());
    AutoObject.active = true;
}

void charactercontrol::RechargeAutoGauge() {
    AutoGauge = GetMaxAutoGauge();
    AutoGauge_Recover_MaxTime = kIdle;
    AutoGauge_Recover_Timer = kIdle;
}

void charactercontrol::SetAutoLevelOnRebirth(int use_level, int recover_level) {
    AutoUseLevel = use_level;
    AutoRecoverLevel = recover_level;
}

void charactercontrol::UpdateAutoGauge() {
    if (AutoUseLevel == 0) return;
    // An empty gauge can only recharge; holding a finger does nothing until it is full again.
    if (AutoGauge <= 0) {
        RunAutoRecharge();
    } else if (AutoObject.active) {
        UseAutoGauge();
    }
    AutoObj_anim->Update(AutoGauge / std::max(GetMaxAutoGauge(), kSecondsPerLevel));
}

void charactercontrol::UseAutoGauge() {
    if (!Input::Held()) {
        if (AutoObj_anim->down && !UI->isOnMenu()) AutoObj_anim->down = false;
    } else if (OnTouch()) {
        AutoObj_anim->down = true;
        // Stopping at exactly 0 lets the next line compare with ==. That line runs once per
        // emptying, since later frames take the recharge path.
        AutoGauge = std::max(AutoGauge - Time::Delta(), 0.f);
        if (AutoGauge == 0) RecoverTimeCheck();
    }
    AutoObj_anim->ShowSecondsLeft(AutoGauge);
}

void charactercontrol::RunAutoRecharge() {
    AutoObj_anim->down = false;
    if (AutoGauge_Recover_MaxTime != kIdle) {
        EndAutoRechargeIfDue();
        AutoGauge_Recover_Timer = AutoGauge_Recover_Timer.AddSeconds(Time::Delta());
    }

    // Asked again because EndAutoRechargeIfDue may just have set the end to kIdle.
    if (AutoGauge_Recover_MaxTime == kIdle) {
        AutoObj_anim->ClearLabel();
    } else {
        AutoObj_anim->ShowRecharge(AutoGauge_Recover_MaxTime.SecondsSince(AutoGauge_Recover_Timer));
    }
}

// Moves a running recharge's timer straight to `now`, so time that no frame counted is included.
// If the gauge is empty and none runs, one starts from `now`.
void charactercontrol::CheckAutoRecharge(DateTime now) {
    if (AutoGauge_Recover_MaxTime != kIdle) {
        AutoGauge_Recover_Timer = now;
        EndAutoRechargeIfDue();
    } else if (AutoGauge <= 0) {
        AutoGauge_Recover_Timer = now;
        AutoGauge_Recover_MaxTime = now.AddSeconds(GetAutoGaugeRecoverTime());
    }
}

void charactercontrol::EndAutoRechargeIfDue() {
    // The timer must pass the end, not just reach it.
    if (AutoGauge_Recover_Timer <= AutoGauge_Recover_MaxTime) return;
    AutoGauge = GetMaxAutoGauge();
    AutoGauge_Recover_MaxTime = kIdle;
}
