/*
 * Does the in-place arithmetic on amounts held as up to twelve digits and a power of ten. Addition
 * and subtraction bring both operands to the larger exponent through InUnitsOf, while
 * multiplication scales the digits. Each result then passes through Assign, which restores the
 * normal form that comparison relies on.
 */
#include "economy/money.h"

#include <array>
#include <bit>

#include "economy/factor.h"
#include "economy/moneymanager.h"

namespace {

constexpr auto kPowersOfTen = [] {
    std::array<std::uint64_t, 20> powers{1};
    for (std::size_t i = 1; i < powers.size(); ++i) powers[i] = powers[i - 1] * 10;
    return powers;
}();

/// Below this, twelve digits times the factor fit in 64 bits.
constexpr float kLargeFactor = 1e7f;

/// For a positive value. 1233 / 4096 is log10(2), which makes the estimate right or one short.
int CountDigits(std::uint64_t value) {
    // Both 9 and 10 have four bits and estimate 1; only 10 reaches 10^1, so it gets 2 digits.
    const int estimate = static_cast<int>(std::bit_width(value)) * 1233 / 4096;
    return value >= kPowersOfTen[estimate] ? estimate + 1 : estimate;
}

}  // namespace

void Money::AddMoney(Money other) {
    const int exponent = std::max(Exponent(), other.Exponent());
    Assign(InUnitsOf(exponent) + other.InUnitsOf(exponent), exponent);
}

void Money::SubMoney(Money other) {
    // The comparison also ensures that the exponent difference is not negative and the subtraction
    // cannot wrap.
    if (*this >= other) Assign(number_ - other.InUnitsOf(Exponent()), Exponent());
}

void Money::MulMoney(float factor) {
    if (factor >= kLargeFactor) {
        const std::string product = moneymanager::MulNumString(number(), factor);
        const Money kept(product);
        Assign(kept.number_, Exponent() + kept.Exponent());
        return;
    }
    const Factor parts(factor);
    const std::uint64_t fraction = number_ * parts.tenths / 10 + number_ * parts.hundredths / 100;
    Assign(number_ * static_cast<std::uint64_t>(parts.whole) + fraction, Exponent());
}

std::uint64_t Money::InUnitsOf(int exponent) const {
    // Twelve places already reduce any kept number to zero, and the cap keeps the index inside the
    // table.
    return number_ / kPowersOfTen[std::min(exponent - Exponent(), kKeptDigits)];
}

void Money::Assign(std::uint64_t units, int exponent) {
    if (units == 0) {
        *this = {};
        return;
    }
    const int digits = CountDigits(units);
    length_ = digits + exponent;
    // 5 units of 10^3 have length 4 and become 5000; a 13-digit sum loses its last digit.
    const int missing = std::min(length_, kKeptDigits) - digits;
    number_ = missing >= 0 ? units * kPowersOfTen[missing] : units / kPowersOfTen[-missing];

    if (length_ > kMaxLength) {
        length_ = kMaxLength;
        number_ = kPowersOfTen[kKeptDigits] - 1;
    }
}
