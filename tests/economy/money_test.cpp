/*
 * Checks the game's big-number arithmetic against ExactInteger and against fixed tables. Random
 * digit strings go first through the string functions, where every digit counts, and then through
 * Money, which keeps twelve leading digits and a length, so the expected values are cut the same
 * way before they are compared. Fixed cases then pin the stored form, the largest length, the
 * Korean unit text, and what empty or too large operands and full counters give.
 */
#include <fmt/core.h>

#include <limits>
#include <random>

#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "economy/record.h"
#include "exact_integer.h"
#include "support/game_test.h"

namespace {

using Economy = moneymanager;
using DigitStrings = GameTest;

/// Rich in zeros and nines, where carries and borrows run far.
std::string RandomDigits(std::mt19937& random) {
    // The array holds pointers to literals, so the view stays valid after the temporary array is
    // gone.
    const std::string_view alphabet = std::array{"0123456789", "0000000001", "9999999990"}[random() % 3];
    std::string digits(1 + random() % 28, '0');
    for (char& digit : digits) digit = alphabet[random() % alphabet.size()];
    // A lone zero may stay, but longer texts must not start with one: AddNumString keeps leading
    // zeros ("007" plus "1" is "008") while ExactInteger drops them.
    if (digits[0] == '0' && digits.size() > 1) digits[0] = '1';
    return digits;
}

/// The fields that an amount of this value must have.
std::string KeptFields(const ExactInteger& value) {
    return value.Text().substr(0, 12) + ',' + std::to_string(value.Length());
}

ExactInteger TimesHundredths(const ExactInteger& value, int hundredths) {
    return value.Times(hundredths / 100)
        .Plus(value.Times(hundredths / 10 % 10).Shifted(1))
        .Plus(value.Times(hundredths % 10).Shifted(2));
}

TEST(MoneyModel, AgreesWithExactIntegers) {
    std::mt19937 random(1);
    for (int round = 0; round < 20'000; ++round) {
        const std::string left_text = RandomDigits(random);
        const std::string right_text = RandomDigits(random);
        // Even rounds draw factors up to 2.99, odd rounds up to 10,999.99. Floats of that size lie
        // less than 0.001 apart, so the factor still rounds to the hundredths drawn here.
        const int hundredths = static_cast<int>(random() % (round % 2 == 0 ? 300 : 1'100'000));
        const float factor = static_cast<float>(hundredths) / 100;
        SCOPED_TRACE(fmt::format("{} and {}, factor {}", left_text, right_text, factor));

        const ExactInteger left(left_text), right(right_text);
        ASSERT_EQ(Economy::AddNumString(left_text, right_text), left.Plus(right).Text());
        ASSERT_EQ(Economy::CompareStr(left_text, right_text), left.AtLeast(right));
        ASSERT_EQ(Economy::MulNumString(left_text, factor), TimesHundredths(left, hundredths).Text());
        if (left.AtLeast(right)) {
            ASSERT_EQ(Economy::SubNumString(left_text, right_text), left.Minus(right).Text());
        }

        // Amounts see nothing below the twelfth digit of the longer operand.
        const Money a(left_text), b(right_text);
        // With 15 and 10 digits, the last three of both are zeroed; with 28 and 5, the shorter
        // becomes zero. Two short operands give a negative count, which RoundedDown clamps to 0.
        const int unseen = std::max(left.Length(), right.Length()) - 12;
        const ExactInteger x = left.RoundedDown(unseen), y = right.RoundedDown(unseen);
        ASSERT_EQ(ToField(a + b), KeptFields(x.Plus(y)));
        ASSERT_EQ(a.CompareMoney(b), x.AtLeast(y));
        ASSERT_EQ(ToField(a - b), KeptFields(x.AtLeast(y) ? x.Minus(y) : left));

        // The twelve kept digits are multiplied alone and the zeros go back on afterwards, so
        // rounding falls at the twelfth digit and not at the units.
        const std::string zeros(std::max(left.Length() - 12, 0), '0');
        const ExactInteger product = TimesHundredths(ExactInteger(left_text.substr(0, 12)), hundredths);
        ASSERT_EQ(ToField(a * factor), KeptFields(ExactInteger(product.Text() + zeros)));
    }
}

TEST(MoneyValue, IsAlwaysInNormalForm) {
    // The second field counts all digits, kept or not. In the sum with 999, length 14 leaves two
    // digits unseen, so 999 adds 9 and 648 becomes 657. Factors are first rounded to hundredths:
    // 1.999 counts as 2.00, 0.001 as zero.
    const std::pair<Money, std::string_view> cases[] = {
        {Money("7380204136480"), "738020413648,13"},
        {Money("5", 14), "500000000000,14"},
        {Money("12", 5), "12000,5"},
        {Money("738020413648022", 3), "738020413648,12"},
        {Money("007"), "7,1"},
        {Money("0", 20), "0,1"},
        {Money(""), "0,1"},
        {Money("100000000005", 13) - Money("100000000000", 13), "50,2"},
        {Money("100000000000", 13) - Money("99999999999"), "900000000010,12"},
        {Money("738020413648", 14) + Money("999"), "738020413657,14"},
        {Money("738020413648", 20) - Money("500000000"), "738020413643,20"},
        {Money("738020413648", 20) * 0.5f, "369010206824,20"},
        {Money("738020413648", 12) * 1.3f, "959426537742,12"},
        {Money("738020413648", 20) * 0.001f, "0,1"},
        {Money("100") * 1.999f, "200,3"},
        {Money("100") * 0.125f, "12,2"},  // An exact half of a hundredth goes to the even side.
        {Money("5") * -2.5f, "0,1"},
        {Money("999999999999", 76'000) * 9'999'999.f, "999999899999,76007"},
        {Money("999999999999", 76'000) * 0x1p100f, "126765060022,76031"},
        {Money() * 0x1p100f, "0,1"},
    };
    for (const auto& [amount, fields] : cases) EXPECT_EQ(ToField(amount), fields);
}

TEST(MoneyValue, StopsAtALengthThatStillLoads) {
    // An infinite factor gives the largest amount, and doubling that must not lengthen it.
    const Money top = Money("9", Money::kMaxLength) * std::numeric_limits<float>::infinity();
    EXPECT_EQ(top + top, Money("999999999999", Money::kMaxLength));
    EXPECT_EQ(RecordField(ToField(top)).Amount(), top);
}

TEST(MoneyText, UsesKoreanUnits) {
    const struct {
        Money amount;
        std::string_view short_form, grouped_form;
    } cases[] = {
        {Money(), "0원", "0원"},
        {Money("1234"), "1234원", "1,234원"},
        {Money("10000"), "1만원", "1만원"},
        {Money("15000"), "1.50만원", "1만원"},
        {Money("12345678"), "1234.56만원", "1,234만원"},
        {Money("123456789"), "1.23억원", "1억원"},
        {Money("555555555555000"), "555.55조원", "555조원"},
        {Money("999999", 76), "9999.99겁원", "9,999겁원"},
        {Money("1", 77), "1업원", "1업원"},
        {Money("999999", 80), "9999.99업원", "9,999업원"},
        {Money("123", 149), "1.23겁업원", "1겁업원"},
        {Money("1", 153), "1업2원", "1업2원"},
        {Money("738020", 76'000), "7380.20겁업999원", "7,380겁업999원"},
    };
    for (const auto& [amount, short_form, grouped_form] : cases) {
        EXPECT_EQ(amount.ToWon(), short_form);
        EXPECT_EQ(amount.ToMoneyWon(), grouped_form);
        // NumToWon picks the form by length: grouped up to four digits, beyond that the short one,
        // whose two decimals are cut and not rounded.
        EXPECT_EQ(Economy::NumToWon(ExactInteger(amount).Text()), amount.length() > 4 ? short_form : grouped_form);
    }
    EXPECT_EQ(Economy::NumToMoney("1234567"), "1,234,567");
    EXPECT_EQ(Economy::NumToMoney(""), "0");

    int cut_length = 0, groups = 0, digits = 159;
    std::string unit;
    // Of 159 digits, 152 belong to two 업 of 76 each, four to 만, and three stay in front, so 156
    // are cut. GetUnit changes its argument to those three.
    Economy::GetCutlenghtAndUnit(std::string(159, '1'), cut_length, unit, groups);
    EXPECT_EQ(std::tuple(cut_length, unit, groups), std::tuple(156, "만업2원", 2));
    EXPECT_EQ(Money::GetUnit(digits), unit);
    EXPECT_EQ(digits, 3);
}

TEST_F(DigitStrings, TreatEmptyAndTooLargeOperandsGently) {
    EXPECT_EQ(Economy::AddNumString("", "5"), "5");
    EXPECT_EQ(Economy::AddNumString("", ""), "0");
    EXPECT_EQ(Economy::AddNumString("007", "1"), "008");
    EXPECT_FALSE(Economy::CompareStr("", "0"));
    EXPECT_FALSE(Economy::CompareStr("0", ""));
    EXPECT_EQ(Economy::SubNumString("5", "7"), "5");
    EXPECT_EQ(Economy::SubNumString("5", ""), "5");
    EXPECT_EQ(Logged("잘못된 함수 사용"), 2);
}

TEST(Counters, StopAtTheEndsOfTheirRange) {
    // Five below the top: adding 10 would wrap round to 4 if the count were not held.
    std::uint32_t count = 4'294'967'290;
    CountUp(count, 10);
    EXPECT_EQ(count, 4'294'967'295);
    count = 0;
    CountUp(count, -1);
    EXPECT_EQ(count, 0u);
}

}  // namespace
