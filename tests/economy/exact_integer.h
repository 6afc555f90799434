#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "economy/money.h"

/// A whole number with all its digits, computed the slow and obvious way. It shares no code with the game.
class ExactInteger {
public:
    explicit ExactInteger(const std::string& text = "0") {
        for (const char digit : text) digits_.push_back(digit - '0');
        std::ranges::reverse(digits_);
        Settle();
    }
    explicit ExactInteger(Money amount)
        : ExactInteger(amount.number() + std::string(amount.length() - amount.number().size(), '0')) {}

    int Length() const { return static_cast<int>(digits_.size()); }

    std::string Text() const {
        std::string text;
        for (const auto digit : digits_) text += std::to_string(digit);
        std::ranges::reverse(text);
        return text;
    }

    ExactInteger Plus(const ExactInteger& other) const { return Combined(other, 1); }
    /// `other` must not be the larger.
    ExactInteger Minus(const ExactInteger& other) const { return Combined(other, -1); }
    ExactInteger Times(long factor) const { return ExactInteger().Combined(*this, factor); }

    bool AtLeast(const ExactInteger& other) const {
        return std::pair(Length(), Text()) >= std::pair(other.Length(), other.Text());
    }

    /// Rounded down to a multiple of 10^places.
    ExactInteger RoundedDown(int places) const {
        ExactInteger result = *this;
        std::fill_n(result.digits_.begin(), std::clamp(places, 0, Length()), 0);
        result.Settle();
        return result;
    }

    /// Divided by 10^places and rounded down.
    ExactInteger Shifted(int places) const { return ExactInteger(Text().substr(0, std::max(Length() - places, 0))); }

private:
    ExactInteger Combined(const ExactInteger& other, long factor) const {
        ExactInteger result = *this;
        result.digits_.resize(std::max(Length(), other.Length()));
        for (int place = 0; place < other.Length(); ++place) result.digits_[place] += other.digits_[place] * factor;
        result.Settle();
        return result;
    }

    /// Carries and borrows until every place holds one digit.
    void Settle() {
        digits_.resize(digits_.size() + 20);
        for (std::size_t place = 0; place + 1 < digits_.size(); ++place) {
            const long digit = (digits_[place] % 10 + 10) % 10;
            digits_[place + 1] += (digits_[place] - digit) / 10;
            digits_[place] = digit;
        }
        while (digits_.size() > 1 && digits_.back() == 0) digits_.pop_back();
    }

    /// Lowest first.
    std::vector<long> digits_;
};
