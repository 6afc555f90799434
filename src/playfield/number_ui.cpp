/*
 * Keeps the wallet plate's four figures up to date: money, income per second, earning per touch
 * and its bonus. UpdateNumberUI asks for the current values and rewrites a text only when its
 * remembered value differs. The first two can be written short or long by a preference, which is
 * read again on each update, so a switch shows without a restart.
 */
#include "playfield/number_ui.h"

#include <fmt/core.h>

#include <utility>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/preferences.h"
#include "playfield/last_shown.h"
#include "shell/theme.h"

namespace {

/// The long form climbs the same ladder of units as the short one, this many digits later.
constexpr int kExtraDigits = 8;
/// Amounts this short are written without a separator.
constexpr int kUngroupedDigits = 4;

constexpr TextStyle kWalletStyle{.size = 30, .color = kGold, .align = kMiddleLeft, .wrap = false};
constexpr TextStyle kRateStyle{.size = 17, .align = kMiddleLeft, .wrap = false};
constexpr TextStyle kRateName = kRateStyle.Sized(15).Colored(Color::Hex(0xC9C2FF));
constexpr TextStyle kBonusStyle = kRateStyle.Colored(Color::Hex(0xA8F08C)).Aligned(kMiddleRight);

bool WantsShortForm() {
    return Preferences::GetInt(NumberUI::LongNumberUIKey) == 1;
}

}  // namespace

// The root comes first because members are built in order and the others attach to it.
struct NumberUI::Plate {
    Node root{Node::Overlay(), {.depth = depth::kHud}};
    ScreenPicture backdrop{root, {8, 52, 440, 88}, "UI/wallet_plate"};
    ScreenPicture coin{root, {19, 58, 35, 35}, "UI/coin"};
    Text TotalMoney{root, {64, 56, 374, 38}, "", kWalletStyle};
    Text income_name{root, {22, 93, 40, 20}, "수입", kRateName};
    Text MoneyPerSec{root, {64, 93, 374, 20}, "", kRateStyle};
    Text touch_name{root, {22, 112, 40, 20}, "터치", kRateName};
    Text MoneyPerGet{root, {64, 112, 270, 20}, "", kRateStyle};
    Text MoneyPerGetBonus{root, {338, 112, 94, 20}, "", kBonusStyle};

    /// The first two are written in the chosen form, so that is a part of what they show.
    LastShown<std::pair<Money, bool>> wallet, per_second;
    LastShown<Money> per_touch;
    LastShown<float> bonus;
};

NumberUI::NumberUI() : plate_(std::make_unique<Plate>()) {}

// Placed after Plate's definition, which unique_ptr needs in order to delete it.
NumberUI::~NumberUI() = default;

void NumberUI::UpdateNumberUI() {
    Plate& plate = *plate_;
    const bool short_form = WantsShortForm();

    const Money wallet = moneymanager::GetMoney();
    if (plate.wallet.Changed({wallet, short_form})) plate.TotalMoney.text = NumtoWonNumberUI(wallet);

    const Money income = moneymanager::GetNowMPS();
    if (plate.per_second.Changed({income, short_form})) plate.MoneyPerSec.text = NumtoWonNumberUI(income) + " / 초";

    const Money per_touch = moneymanager::GetMPG();
    if (plate.per_touch.Changed(per_touch)) plate.MoneyPerGet.text = per_touch.ToMoneyWon();

    if (plate.bonus.Changed(AbilityManager::AddMPG)) {
        // Rounded because a float product can land just under a whole number: 1.15 should read
        // +15%, where cutting off could give 14.
        plate.MoneyPerGetBonus.text = fmt::format("+{}%", std::lrint(AbilityManager::AddMPG * 100 - 100));
    }
}

std::string NumberUI::NumtoWonNumberUI(const Money& amount) {
    if (WantsShortForm() || amount.length() <= kUngroupedDigits) return amount.ToWon();

    int shown_digits = amount.length();
    // A statement of its own, before the digits are cut: the call changes shown_digits from the
    // full length to the number of leading digits to print, and within one expression the order
    // would not be certain.
    const std::string suffix = NumUI_GetUnit(shown_digits);
    return moneymanager::NumToMoney(amount.number().substr(0, shown_digits)) + suffix;
}

std::string NumberUI::NumUI_GetUnit(int& length) {
    // Up to this length the digits are printed in full, so the length is left alone.
    if (length <= Money::kKeptDigits) return "원";

    // The unit is looked up as if the amount were eight digits shorter, which picks a smaller one.
    // The eight are then given back to the count: if the lookup leaves 2, ten leading digits are
    // shown.
    length -= kExtraDigits;
    std::string suffix = Money::GetUnit(length);
    length += kExtraDigits;
    return suffix;
}
