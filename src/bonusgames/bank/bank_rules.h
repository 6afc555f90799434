#pragma once

#include <optional>
#include <string_view>

#include "economy/money.h"
#include "engine/date_time.h"

// The bank's rules, on top of moneymanager's account.

enum class DepositKind { Normal, VIP, Stock };

struct DepositTerms {
    /// The account may grow to this many times the deposit.
    float cap_multiplier;
    /// What moneymanager::GetInterestRate reads back from that cap.
    int interest_class;
    /// The fee in gems, unless a video pays it.
    std::string_view gems;
};

inline constexpr DepositTerms kNormalDeposit{2, 1, ""};
inline constexpr DepositTerms kVipDeposit{6, 2, "10"};
inline constexpr DepositTerms kStockDeposit{100, -1, "30"};

const DepositTerms& TermsOf(DepositKind kind);

/// The least wallet that may deposit. It is also the least amount of which one percent is a whole won.
inline constexpr Money kLeastDeposit{"100"};

/// The account with its compound interest.
struct Accrual {
    Money total;
    /// When it reached the cap, if it has.
    std::optional<DateTime> capped_at;
};

/// Steps through the interest periods that end before `now`. A deposit that earns nothing never reaches its cap.
Accrual AccrueUntil(DateTime now, float bonus_rate);

// The stock gamble.

struct StockBand {
    /// The band holds the draws below this that no earlier band holds.
    float below;
    float factor;
    std::string_view line;
};

/// For a draw from 0 to 100.
const StockBand& StockBandFor(float draw);

/// Random headlines for a gain and for a loss.
std::string_view GetGambleResultMessagePositive();
std::string_view GetGambleResultMessageNegative();
