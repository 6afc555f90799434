// Amounts in Korean units: one unit for every four digits, and "업" for every 76.

#include <array>

#include "economy/moneymanager.h"

using namespace std::string_view_literals;

namespace {

constexpr std::array<std::string_view, 19> kUnits{"",   "만", "억", "조", "경", "해", "자", "양", "구", "간",
                                                  "정", "재", "극", "항", "아", "나", "불", "무", "겁"};
constexpr int kDigitsPerUnit = 4;
constexpr int kDigitsPerGroup = kDigitsPerUnit * kUnits.size();
constexpr std::size_t kLongestLabel = "9999.99겁업131577원"sv.size();

/// Where a value of some length stands on the ladder of units.
struct Magnitude {
    explicit Magnitude(int length) {
        // Counting from length - 1 keeps four digits in the lowest unit. Length 4 gives no unit
        // and 4 top digits, length 5 gives "만" and 1, length 14 gives "조" and 2, and length 77
        // starts the first "업" with 1.
        const int lower_digits = std::max(length - 1, 0);
        groups = lower_digits / kDigitsPerGroup;
        unit = kUnits[lower_digits % kDigitsPerGroup / kDigitsPerUnit];
        top_digits = lower_digits % kDigitsPerUnit + 1;
    }

    /// `figure` followed by the unit, the count of "업" and "원".
    std::string Label(std::string_view figure) const {
        std::string mark = "업" + std::to_string(groups);
        // Sizes are in bytes, so the cut uses the size of "업" itself: no group leaves nothing, and
        // one group leaves the mark without its number.
        mark.resize(groups > 1 ? mark.size() : groups * "업"sv.size());  // The first "업" goes uncounted.

        std::string label;
        label.reserve(kLongestLabel);
        label.append(figure).append(unit).append(mark).append("원");
        return label;
    }

    int groups;
    std::string_view unit;
    /// How many digits stand before the unit.
    int top_digits;
};

}  // namespace

std::string Money::GetUnit(int& digits) {
    // The parameter goes in as a length and comes out as a group size: 9 returns "억원" and becomes
    // 1.
    const Magnitude magnitude(digits);
    digits = magnitude.top_digits;
    return magnitude.Label("");
}

std::string Money::ToWon() const {
    const Magnitude magnitude(length_);
    std::string figure = number();
    if (length_ > kDigitsPerUnit) {
        // Above four digits there are always two more after the top group, so this only cuts and
        // never pads. 12345 becomes "123" and then "1.23만원", while 10000 becomes "100" and then
        // "1만원".
        figure.resize(magnitude.top_digits + 2);
        if (figure.ends_with("00")) {
            figure.resize(magnitude.top_digits);
        } else {
            figure.insert(magnitude.top_digits, 1, '.');
        }
    }
    return magnitude.Label(figure);
}

std::string Money::ToMoneyWon() const {
    const Magnitude magnitude(length_);
    // Digits below the top group are dropped: 12345678 gives "1,234만원".
    return magnitude.Label(moneymanager::NumToMoney(number().substr(0, magnitude.top_digits)));
}

std::string moneymanager::NumToWon(std::string_view digits) {
    const Money amount(digits);
    return amount.length() <= kDigitsPerUnit ? amount.ToMoneyWon() : amount.ToWon();
}

std::string moneymanager::NumToMoney(std::string_view digits) {
    if (digits.empty()) return "0";
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits is left, except before the first
        // digit.
        if (i > 0 && (digits.size() - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return text;
}

void moneymanager::GetCutlenghtAndUnit(std::string_view digits, int& cut_length, std::string& unit, int& group_count) {
    const int length = Money(digits).length();
    const Magnitude magnitude(length);
    // Eight digits give 4 here, the zeros that "만" stands for. Leading zeros do not count, since
    // Money has removed them.
    cut_length = length - magnitude.top_digits;
    unit = magnitude.Label("");
    group_count = magnitude.groups;
}
