#pragma once

#include <algorithm>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

/// An amount of money of any size, kept as its 12 leading digits and its total digit count. The digits beyond are
/// zeros: every operation truncates, none rounds, and each costs the same at any size.
/// It is a small plain value, always in normal form; thresholds can be `constexpr`.
class Money {
public:
    static constexpr int kKeptDigits = 12;
    /// Amounts stop growing here, far beyond any play. A saved amount that is longer is damaged.
    static constexpr int kMaxLength = 10'000'000;

    /// Zero.
    constexpr Money() = default;

    /// From all the digits of a value. A text that is empty or not digits gives zero.
    constexpr explicit Money(std::string_view digits)
        : Money(digits, static_cast<int>(std::min<std::size_t>(digits.size(), kMaxLength))) {}

    /// From the leading digits and the total digit count: ("5", 14) is 5 followed by 13 zeros.
    constexpr Money(std::string_view leading_digits, int length) { SetNumberFull(leading_digits, length); }

    /// The leading digits: all of them, or the first 12. Zero is "0".
    std::string number() const { return std::to_string(number_); }
    /// The total digit count. Zero has 1.
    constexpr int length() const { return length_; }
    constexpr bool IsZero() const { return number_ == 0; }

    // Comparison.
    /// Whether this amount is at least `other`.
    constexpr bool CompareMoney(Money other) const { return *this >= other; }
    constexpr auto operator<=>(const Money&) const = default;

    // Arithmetic in place. The shorter operand is first cut to whole units of the longer one's last kept digit.
    void AddMoney(Money other);
    /// Changes nothing when `other` is the larger.
    void SubMoney(Money other);
    /// The factor's integer part counts exactly and its fraction to two decimals. A negative factor gives zero.
    void MulMoney(float factor);

    // The same on a copy.
    friend Money operator+(Money left, Money right) {
        left.AddMoney(right);
        return left;
    }
    friend Money operator-(Money left, Money right) {
        left.SubMoney(right);
        return left;
    }
    friend Money operator*(Money amount, float factor) {
        amount.MulMoney(factor);
        return amount;
    }

    // Text in Korean units.
    /// The short form: "1234원", "1.50만원", "1234.56겁업2원".
    std::string ToWon() const;
    /// The grouped form, without decimals: "1,234원", "1,234만원".
    std::string ToMoneyWon() const;
    /// The suffix for a value of `digits` digits, such as "억원"; `digits` becomes the size of the top group.
    static std::string GetUnit(int& digits);

private:
    constexpr void SetNumberFull(std::string_view digits, int length) {
        const int given = static_cast<int>(std::min<std::size_t>(digits.size(), kKeptDigits));
        length = std::clamp(length, given, kMaxLength);
        for (; digits.starts_with('0') && length > 1; --length) digits.remove_prefix(1);

        std::uint64_t number = 0;
        for (std::size_t place = 0; place < static_cast<std::size_t>(std::min(length, kKeptDigits)); ++place) {
            const char digit = place < digits.size() ? digits[place] : '0';
            if (digit < '0' || digit > '9') return;
            number = number * 10 + static_cast<std::uint64_t>(digit - '0');
        }
        if (number == 0) return;
        length_ = length;
        number_ = number;
    }

    /// How many zeros follow the kept digits.
    constexpr int Exponent() const { return std::max(length_ - kKeptDigits, 0); }
    /// This amount in whole units of 10^exponent, for an exponent no lower than its own.
    std::uint64_t InUnitsOf(int exponent) const;
    /// Becomes units × 10^exponent.
    void Assign(std::uint64_t units, int exponent);

    // In this order the default comparison is the comparison of the values.
    int length_ = 1;
    std::uint64_t number_ = 0;
};
