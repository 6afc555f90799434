#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "bonusgames/roulette/wheel_look.h"

// What a spin costs, what each wheel pays, and how a draw picks a slot.

inline constexpr std::string_view kNormalSpinGems = "10";
inline constexpr int kPointSpinWingGems = 10;

struct Prize {
    enum Kind { WandLevels, MoneyTimes, IncomeTimes, Passes, Gems, CharacterLevel, Clone };

    /// The amount as it is written: "5", "2.5".
    std::string AmountText() const;
    /// The two lines on the wheel.
    std::string Label() const;

    Kind kind;
    float amount = 1;
    /// How it is announced. Empty where only a chooser opens.
    std::string_view text{};
};

struct RebirthPrize {
    std::string Label() const { return std::string(label); }

    int gems;
    int wing_gems;
    std::optional<int> sub_character;
    std::string_view label;
    std::string_view text;
};

/// One eighth of a wheel, and the band of draws that stops on it.
template <class PrizeType>
struct Slot {
    /// The band ends before this draw. The last band of a wheel takes all that is left.
    float below;
    /// The slot's centre on the wheel, in degrees.
    float angle;
    PrizeType prize;
};

template <class PrizeType>
using Slots = std::array<Slot<PrizeType>, kWheelSlots>;

template <class PrizeType>
Slot<PrizeType> SlotFor(const Slots<PrizeType>& slots, float draw) {
    return *std::find_if(slots.begin(), slots.end() - 1, [draw](const auto& slot) { return draw < slot.below; });
}

inline constexpr float kSlotDegrees = 360.f / kWheelSlots;

/// 0 for the slot at 337.5 degrees, up to 7 for the one at 22.5.
constexpr int SlotNumber(float angle) {
    return static_cast<int>((337.5f - angle) / kSlotDegrees);
}

// The paid wheels. Their two top slots are each `top_band` draws wide, and a draw runs from 0 to the last band's end.

/// `character_bonus` is what the lucky sub-character adds; `vip_level` is 0 for a player who is no VIP.
float TopBand(float character_bonus, int vip_level);
bool IsTopSlot(float angle);
Slots<Prize> NormalSlots(float top_band);
Slots<Prize> VIPSlots(float top_band);

/// Drawn from 0 to 100.
extern const Slots<Prize> kTodaySlots;

// These two are drawn as a whole number from 0 to 99.
extern const Slots<Prize> kPointSlots;
extern const Slots<RebirthPrize> kRebirthSlots;
