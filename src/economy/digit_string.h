#pragma once

#include <string>
#include <string_view>

// Whole numbers of any length as texts of decimal digits. The game calls these through moneymanager.

/// Without leading zeros; "0" when nothing else is left.
std::string_view NormalDigits(std::string_view digits);

/// The exact product, in normal form.
std::string MultiplyDigits(std::string_view left, std::string_view right);
