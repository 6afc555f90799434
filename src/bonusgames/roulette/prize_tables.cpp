/*
 * Holds the odds and prizes of the wheels as tables of eight slots, and writes the prize labels.
 * Each `below` is cumulative: a slot's chance is its limit less the one before it, and SlotFor
 * takes the first limit above the draw, so the rows must stay in rising order. The tables of the
 * paid wheels are built for each spin, because their last two bands depend on TopBand; the other
 * three are constants that end at 100.
 */
#include "bonusgames/roulette/prize_tables.h"

#include "engine/text.h"

namespace {

constexpr float kBaseTopBand = 7.5f;
constexpr float kTopBandPerVipLevel = 2.25f;
/// Where the fixed bands of the paid wheels end.
constexpr float kTopBandsStart = 85;

constexpr float kTopMoneyAngle = 112.5f;
constexpr float kTopIncomeAngle = 292.5f;

}  // namespace

std::string Prize::AmountText() const {
    return FormatGeneral(amount);
}

std::string Prize::Label() const {
    switch (kind) {
        case WandLevels: return "마법봉\n+" + AmountText();
        case MoneyTimes: return "보유금\n" + AmountText() + "배";
        case IncomeTimes: return "초당 증가금\n" + AmountText() + "배";
        case Passes: return "이용권\n" + AmountText() + "개";
        case Gems: return "잼\n" + AmountText() + "개";
        case CharacterLevel: return "캐릭터\n레벨업";
        case Clone: return "캐릭터\n복제";
    }
    // Each kind has returned by now; this serves only a value outside the enum.
    return {};
}

// Without a bonus, VIP level 4 gives 7.5 + 4 * 2.25 = 16.5. The wheel then ends at 85 + 33 = 118,
// and each top slot wins about 14% of the draws. At level 0 it ends at exactly 100.
float TopBand(float character_bonus, int vip_level) {
    return character_bonus + kBaseTopBand + kTopBandPerVipLevel * static_cast<float>(vip_level);
}

// Exact comparison works because the paid tables use these same constants. Ask it only about those
// wheels: the others have slots at the same angles that are no top prizes.
bool IsTopSlot(float angle) {
    return angle == kTopMoneyAngle || angle == kTopIncomeAngle;
}

// The six fixed bands are 8, 8, 23.5, 23.5, 11 and 11 draws wide.
Slots<Prize> NormalSlots(float top_band) {
    return {{
        {8, 337.5f, {Prize::WandLevels, 1, "마법봉 레벨 + 1 당첨!"}},
        {16, 157.5f, {Prize::WandLevels, 1, "마법봉 레벨 + 1 당첨!"}},
        {39.5f, 67.5f, {Prize::MoneyTimes, 2, "보유금 2배 당첨!"}},
        {63, 247.5f, {Prize::IncomeTimes, 2.5f, "초당 증가금 2.5배 당첨!"}},
        {74, 22.5f, {Prize::MoneyTimes, 5, "보유금 5배 당첨!"}},
        {kTopBandsStart, 202.5f, {Prize::IncomeTimes, 6, "초당 증가금 6배 당첨!"}},
        {kTopBandsStart + top_band, kTopMoneyAngle, {Prize::MoneyTimes, 10, "보유금 10배 당첨!"}},
        {kTopBandsStart + 2 * top_band, kTopIncomeAngle, {Prize::IncomeTimes, 11, "초당 증가금 11배 당첨!"}},
    }};
}

// Its fixed bands are 10, 10, 20, 20, 12.5 and 12.5 wide, and they too must end at kTopBandsStart.
Slots<Prize> VIPSlots(float top_band) {
    return {{
        {10, 337.5f, {Prize::WandLevels, 3, "마법봉 레벨 + 3 당첨!"}},
        {20, 157.5f, {Prize::WandLevels, 3, "마법봉 레벨 + 3 당첨!"}},
        {40, 67.5f, {Prize::MoneyTimes, 20, "보유금 20배 당첨!"}},
        {60, 247.5f, {Prize::IncomeTimes, 25, "초당 증가금 25배 당첨!"}},
        {72.5f, 22.5f, {Prize::MoneyTimes, 50, "보유금 50배 당첨!"}},
        {kTopBandsStart, 202.5f, {Prize::IncomeTimes, 60, "초당 증가금 60배 당첨!"}},
        {kTopBandsStart + top_band, kTopMoneyAngle, {Prize::MoneyTimes, 100, "보유금 100배 당첨!"}},
        {kTopBandsStart + 2 * top_band, kTopIncomeAngle, {Prize::IncomeTimes, 110, "초당 증가금 110배 당첨!"}},
    }};
}

// Needs a fractional draw: with whole numbers the two pass slots, each 7.5 wide, would get 8 and 7
// draws. The extern declaration in the header is what lets other files link to this constant.
constexpr Slots<Prize> kTodaySlots{{
    {10, 337.5f, {Prize::Clone}},
    {20, 157.5f, {Prize::Clone}},
    {27.5f, 67.5f, {Prize::Passes, 5, "미니게임 이용권\n5개 당첨!"}},
    {35, 247.5f, {Prize::Passes, 5, "미니게임 이용권\n5개 당첨!"}},
    {50, 22.5f, {Prize::Gems, 10, "잼 10개 당첨!"}},
    {65, 202.5f, {Prize::Gems, 10, "잼 10개 당첨!"}},
    {82.5f, 112.5f, {Prize::CharacterLevel}},
    {100, 292.5f, {Prize::CharacterLevel}},
}};

// Wand levels have no text here, unlike on the paid wheels, because PayPrize only flags them.
constexpr Slots<Prize> kPointSlots{{
    {8, 337.5f, {Prize::Passes, 5, "미니게임 이용권\n5개 당첨!"}},
    {15, 157.5f, {Prize::Passes, 5, "미니게임 이용권\n5개 당첨!"}},
    {28, 67.5f, {Prize::Gems, 5, "잼 5개 당첨!"}},
    {40, 247.5f, {Prize::Gems, 5, "잼 5개 당첨!"}},
    {58, 22.5f, {Prize::WandLevels, 1}},
    {75, 202.5f, {Prize::WandLevels, 1}},
    {88, 112.5f, {Prize::CharacterLevel}},
    {100, 292.5f, {Prize::CharacterLevel}},
}};

// Each slot holds 12 or 13 of the 100 draws. The numbers are gems, wing gems and, where there is
// one, the index of the sub-character that comes with them.
constexpr Slots<RebirthPrize> kRebirthSlots{{
    {13, 337.5f, {7777, 7777, {}, "잼·날개잼\n7777개", "잼과 날개잼 7777개를 얻었습니다!"}},
    {25, 157.5f, {10000, 0, {}, "잼\n1만개", "잼 1만개를 얻고 새 출발을 시작합니다!"}},
    {38, 67.5f, {2016, 2016, {}, "잼·날개잼\n2016개", "잼과 날개잼 2016개를 얻었습니다!"}},
    {50, 247.5f, {3333, 0, 5, "삼식이\n3333잼", "3333잼과 삼식이를 얻었습니다!"}},
    {63, 22.5f, {9999, 0, 6, "고양이\n9999잼", "9999잼과 귀여운 고양이를 얻었습니다!"}},
    {75, 202.5f, {30000, 0, {}, "잼\n3만개", "잼 3만개를 얻고 새 출발을 시작합니다!"}},
    {88, 112.5f, {0, 100000, {}, "날개잼\n10만개", "날개잼 10만개를 얻고 새 출발을 시작합니다!"}},
    {100, 292.5f, {50000, 0, {}, "잼\n5만개", "잼 5만개를 얻고 새 출발을 시작합니다!"}},
}};
