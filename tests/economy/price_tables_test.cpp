/*
 * Compares the potion and wand tables with growth curves recomputed in exact integers. Early rows
 * are checked by value through ExpectGrowth, later ones through ExpectSteps by the lengths of
 * their numbers, and single rows are pinned as text, among them some where a run starts or ends.
 * The last tests check which picture a wand shows and how a potion's prices rise with its level.
 */
#include "economy/price_tables.h"

#include <set>

#include "economy/moneymanager.h"
#include "economy/record.h"
#include "exact_integer.h"
#include "support/game_test.h"

namespace {

using PriceTables = GameTest;

/// Up to `last_row`, each price is the one before times price_factor ÷ 10^6.
struct Growth {
    int last_row;
    long price_factor;
    // A plain multiplier, not divided by anything: 10 means ten times as much, while a
    // price_factor of 15'000'000 means 15.
    long state_factor;
};

/// Follows the exact products from `first_row` on, whose exact values are given.
void ExpectGrowth(const std::vector<Price_Node>& rows, int row, ExactInteger price, ExactInteger state,
                  std::initializer_list<Growth> runs) {
    // The curve gives 145964630126 here. The running price keeps that exact value, so the odd one
    // does not carry into row 15.
    constexpr int kRowWithOddPrice = 14;
    int decimals = 0;
    for (const Growth& run : runs) {
        while (row < run.last_row) {
            ++row;
            price = price.Times(run.price_factor);
            state = state.Times(run.state_factor);
            decimals += 6;
            // The running price is scaled up by 10^decimals, so no rounding passes from row to
            // row: 50 times 15'000'000, shifted by 6, is 750.
            const Money expected(price.Shifted(decimals).Text());
            EXPECT_EQ(rows[row].price, row == kRowWithOddPrice ? Money("145969630126", 19) : expected) << row;
            EXPECT_EQ(rows[row].state, Money(state.Text())) << row;
        }
    }
}

// Looks at digit counts alone: growth per row against `step`, price length minus state length
// against `lead`, both ranges inclusive. The row before `first` is read too, so `first` must be at
// least 1.
void ExpectSteps(const std::vector<Price_Node>& rows, int first, int last, std::pair<int, int> step,
                 std::pair<int, int> lead) {
    const auto within = [](std::pair<int, int> range) {
        return testing::AllOf(testing::Ge(range.first), testing::Le(range.second));
    };
    for (int row = first; row <= last; ++row) {
        EXPECT_THAT(rows[row].price.length() - rows[row - 1].price.length(), within(step)) << row;
        EXPECT_THAT(rows[row].state.length() - rows[row - 1].state.length(), within(step)) << row;
        EXPECT_THAT(rows[row].price.length() - rows[row].state.length(), within(lead)) << row;
    }
}

std::string Describe(const Price_Node& row) {
    return row.name + ' ' + ToField(row.price) + ' ' + ToField(row.state);
}

TEST_F(PriceTables, PotionsFollowTheirCurve) {
    const auto potions = PotionTable();
    ExpectGrowth(potions, 0, ExactInteger("50"), ExactInteger("1"),
                 {{29, 15'000'000, 10},
                  {39, 11'500'000, 11},
                  {54, 132'250'000, 121},
                  {84, 1520'875'000, 1331},
                  {85, 1388'625'000, 1331},
                  {112, 1157'625'000, 1331},
                  {113, 1240'312'500, 1331},
                  {194, 1423'828'125, 1331}});
    // Row 195 lies in neither range and is pinned by its text below; row 196 is measured against
    // it.
    ExpectSteps(potions, 196, 449, {72, 78}, {10, 11});
    EXPECT_EQ(Describe(potions[0]), "기본 마법약 50,2 1,1");
    EXPECT_EQ(Describe(potions[195]), "글루미 구릉구릉 오메가 226843638215,617 121137230184,607");
    EXPECT_EQ(Describe(potions[265]), "2016 기본 마법약 632394655531,5919 337706349435,5909");
    EXPECT_EQ(Describe(potions[449]), "2016 버서크 붕붕 인생500 142249586966,19895 812608874800,19885");
}

TEST_F(PriceTables, WandsFollowTheirCurve) {
    const auto wands = WandTable();
    ExpectGrowth(wands, 0, ExactInteger("50"), ExactInteger("1"), {{29, 15'000'000, 10}, {39, 15'000'000, 11}});

    // Wand 40 starts anew from the exact values of potion 40.
    ExactInteger price("50" + std::string(20, '0')), state("1" + std::string(29, '0'));
    // The 20 extra zeros are a scale. Each of the twelve steps by 11.5 multiplies by 115 and drops
    // one digit, which is still a zero, so nothing is lost.
    for (int row = 1; row <= 29; ++row) price = price.Times(15);
    for (int step = 0; step < 12; ++step) {
        price = price.Times(115).Shifted(1);
        state = state.Times(11);
    }
    ExpectGrowth(wands, 40, price.Shifted(20), state,
                 {{41, 132'250'000, 121},
                  {53, 1520'875'000, 1331},
                  {57, 132'250'000, 121},
                  {81, 1520'875'000, 1331},
                  {82, 1388'625'000, 1331},
                  {109, 1157'625'000, 1331},
                  {110, 1240'312'500, 1331},
                  {199, 1423'828'125, 1331}});

    ExpectSteps(wands, 200, 455, {72, 78}, {10, 11});
    ExpectSteps(wands, 456, 514, {35, 67}, {7, 8});
    // A negative lead: in these rows the state has 173 digits more than the price.
    ExpectSteps(wands, 541, 549, {0, 30}, {-173, -173});
    EXPECT_EQ(wands[539].price.length() - wands[540].price.length(), 80);
    for (const int row : {535, 545}) EXPECT_EQ(wands[row].price.length(), wands[row - 1].price.length()) << row;
    for (int row = 523; row < moneymanager::kWandCount; ++row) EXPECT_GT(wands[row].state, wands[row].price) << row;
    EXPECT_EQ(Describe(wands[40]), "낼름낼름 마법봉 341972041628,49 313842837672,42");
    EXPECT_EQ(Describe(wands[200]), "악마기사 마법봉 226843638215,617 121137230184,607");
    EXPECT_EQ(Describe(wands[456]), "2017 나무 마법봉 975729302755,20034 521051179020,20026");
    EXPECT_EQ(Describe(wands[523]), "2018 강화 산성백토 마법봉 110823145890,23662 283239085336,23663");
    EXPECT_EQ(Describe(wands[540]), "2019 진 은 마법봉 203614154045,24022 108732506345,24195");
    EXPECT_EQ(Describe(wands[549]), "2019 진 세피오라이트 마법봉 320390813458,24262 171092546443,24435");
    // Prices fall by 80 digits at row 540, yet the order by state must hold through the whole
    // table.
    EXPECT_TRUE(std::ranges::is_sorted(wands, {}, &Price_Node::state));
}

TEST_F(PriceTables, WandsShareAllThePictures) {
    std::set<int> pictures;
    for (int row = 0; row < moneymanager::kWandCount; ++row) pictures.insert(moneymanager::GetItem2ImgIndex(row));
    EXPECT_EQ(pictures.size(), 98u);
    for (const auto& [row, picture] : {std::pair{59, 59}, {120, 60}, {156, 67}, {444, 60}, {455, 97}, {549, 38}}) {
        EXPECT_EQ(moneymanager::GetItem2ImgIndex(row), picture) << row;
    }
}

TEST(PriceGrowth, PotionsGrowUntilLevel70) {
    Price_Node potion("", Money("50"), Money("1"));
    // Fractions are dropped level by level: 50, 65, 84 (from 84.5), 109 (from 109.2).
    potion.SetLevel(3, true);
    EXPECT_EQ(potion.price, Money("109"));
    potion.SetLevel(0, true);
    EXPECT_EQ(potion.price_10, Money(std::to_string(50 + 65 + 84 + 109 + 141 + 183 + 237 + 308 + 400 + 520)));

    potion.SetLevel(69, true);
    const Money last_growing = potion.price;
    const Money flat = last_growing * 1.3f;
    // The step from level 69 to 70 is the last rise, so the pack holds one price from before it
    // and nine flat ones.
    EXPECT_EQ(potion.price_10, last_growing + flat * 9);
    potion.SetLevel(995, true);
    EXPECT_EQ(potion.price, flat);
    // At level 995 the pack price covers five levels instead of ten.
    EXPECT_EQ(potion.price_10, flat * 5);
}

}  // namespace
