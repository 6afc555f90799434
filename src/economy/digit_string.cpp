/*
 * Does sums on decimal texts digit by digit, as on paper, so that their length is not bound by a
 * number type. Places are counted from the right, which lines up numbers of different lengths.
 * Nothing here checks that the characters are digits, and the comparison, on which subtraction
 * relies, needs texts without leading zeros.
 */
#include "economy/digit_string.h"

#include <fmt/core.h>

#include "economy/factor.h"
#include "economy/moneymanager.h"
#include "engine/log.h"

namespace {

/// The digit that counts 10^place; 0 left of the first.
int DigitAt(std::string_view digits, std::size_t place) {
    return place < digits.size() ? digits[digits.size() - 1 - place] - '0' : 0;
}

// The place must exist in the text; unlike DigitAt, this has no answer for one left of the first
// digit.
void SetDigit(std::string& digits, std::size_t place, int digit) {
    digits[digits.size() - 1 - place] = static_cast<char>('0' + digit);
}

/// digits × numerator ÷ 10^places, rounded down.
std::string Share(std::string_view digits, unsigned numerator, std::size_t places) {
    std::string product = MultiplyDigits(digits, std::to_string(numerator));
    if (product.size() <= places) return "0";
    // Cutting the last digits is the division: "125" times 3 is "375", and one place less leaves
    // "37".
    product.resize(product.size() - places);
    return product;
}

}  // namespace

// "007" gives "7". The result points into the argument, except for "0", so it must not outlive
// that text.
std::string_view NormalDigits(std::string_view digits) {
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? "0" : digits.substr(first);
}

std::string MultiplyDigits(std::string_view left, std::string_view right) {
    std::string product(left.size() + right.size(), '0');
    for (std::size_t shift = 0; shift < right.size(); ++shift) {
        int carry = 0;
        // Goes one place beyond the left number to write down the last carry. No earlier row has
        // reached that place, so it still holds 0.
        for (std::size_t place = 0; place <= left.size(); ++place) {
            carry += DigitAt(product, place + shift) + DigitAt(left, place) * DigitAt(right, shift);
            SetDigit(product, place + shift, carry % 10);
            carry /= 10;
        }
    }
    return std::string(NormalDigits(product));
}

std::string moneymanager::AddNumString(std::string_view left, std::string_view right) {
    if (left.size() < right.size()) std::swap(left, right);
    std::string sum(left.empty() ? "0" : left);
    for (std::size_t place = 0; place < right.size(); ++place) {
        const int digit = DigitAt(sum, place) + DigitAt(right, place);
        SetDigit(sum, place, digit % 10);
        // Carries into the digit to the left at once. For 58 + 67, the 15 leaves 5 and makes the
        // text "65"; then 12 leaves 2 at index 0, and the carry at index -1 puts a 1 in front:
        // "125".
        if (digit > 9) AddNumPass(sum, static_cast<int>(sum.size() - place) - 2);
    }
    return sum;
}

void moneymanager::AddNumPass(std::string& digits, int index) {
    // A run of nines turns to zeros until a digit can take the 1; if none can, the text grows by
    // one.
    for (; index >= 0 && digits[index] == '9'; --index) digits[index] = '0';
    if (index >= 0) {
        ++digits[index];
    } else {
        digits.insert(0, 1, '1');
    }
}

std::string moneymanager::SubNumString(std::string_view left, std::string_view right) {
    std::string difference(left);
    // Equal numbers pass and give "0". If the left is smaller or either text is empty, the left
    // comes back unchanged.
    if (!CompareStr(left, right)) {
        Log::Line("잘못된 함수 사용");
        return difference;
    }
    int borrow = 0;
    for (std::size_t place = 0; place < left.size(); ++place) {
        const int digit = DigitAt(left, place) - DigitAt(right, place) - borrow;
        // In 100 - 1 the first place gives -1, which is written as 9 with a borrow; the next does
        // the same, and the result "099" is trimmed to "99".
        borrow = digit < 0 ? 1 : 0;
        SetDigit(difference, place, digit + borrow * 10);
    }
    return std::string(NormalDigits(difference));
}

std::string moneymanager::MulNumString(std::string_view digits, float factor) {
    if (factor == 1) return std::string(digits);
    const Factor parts(factor);
    // Tenths and hundredths are rounded down separately: with 9 of each, 99 gives 89 + 8 = 97.
    const std::string fraction = AddNumString(Share(digits, parts.tenths, 1), Share(digits, parts.hundredths, 2));
    return AddNumString(MultiplyDigits(digits, fmt::format("{:.0f}", parts.whole)), fraction);
}

bool moneymanager::CompareStr(std::string_view left, std::string_view right) {
    if (left.empty() || right.empty()) return false;
    // Without leading zeros the longer number is the larger, and at equal length the order of the
    // texts is that of the numbers.
    return left.size() != right.size() ? left.size() > right.size() : left >= right;
}
