#pragma once

#include <functional>
#include <string>

// Asking the player to pay, and turning the player down.

inline constexpr const char* kShortOfMoney = "금액이 부족합니다.";
inline constexpr const char* kShortOfGems = "잼이 부족합니다.";
inline constexpr const char* kEarlierWandFirst = "전단계 마법봉을\n강화하세요.";

/// Tells the player why not, in the floating message.
void Refuse(const std::string& reason);

/// Asks whether to spend `price` gems, with `question` or in the usual words. On yes it takes them and calls `deliver`.
/// With too few gems it refuses instead.
void OfferForGems(const std::string& price, std::function<void()> deliver, std::string question = "");

/// The same for a price that may change while the dialog is open: the dialog shows what `price` says now, and yes takes
/// what it says then.
void OfferForGems(std::function<std::string()> price, std::function<void()> deliver, std::string question = "");
