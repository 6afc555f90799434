/*
 * Holds the sale texts, gem prices and effect lines of the sub-characters in one constant table
 * indexed by slot. The effects are stored as functions rather than text, so each call formats the
 * bonus that charactercontrol reports at that moment.
 */
#include "mainscreen/character_facts.h"

#include <fmt/core.h>

#include <array>

#include "engine/text.h"
#include "playfield/charactercontrol.h"

namespace {

// Turns a cost factor into the discount shown: 0.9 gives 10.0.
std::string PriceCut(fmt::format_string<std::string> line, float factor) {
    return fmt::format(line, FormatNumber((1 - factor) * 100, "0.0"));
}

/// The chance of each of the normal spin's two top prizes, leaving a VIP's share aside.
std::string RouletteOdds() {
    // Both top prizes have this same weight, beside 85 for the rest. Without a bonus that is 7.5
    // of 100, so 7.50%; a bonus of 2.5 gives 10 of 105, so 9.52%.
    const float top_weight = charactercontrol::GetSubRulletResultBonus() + 7.5f;
    const float percent = top_weight / (2 * top_weight + 85) * 100;
    return fmt::format("룰렛 당첨확률 : 보유금 10배 {0}% / 초당증가금 11배 {0}%", FormatNumber(percent, "0.00"));
}

std::string GoldPower() {
    return fmt::format("고유효과 : 황금돈 효과 증가 {}배",
                       FormatNumber(charactercontrol::GetSubGoldMoneyPowerBonus(), "0.00"));
}

std::string TreasureShare() {
    return fmt::format("고유효과 : 5분마다 재산의 {}%의 비자금 획득",
                       FormatNumber(charactercontrol::GetSubBonusTreasureMoneyRate() * 100, "0"));
}

// The position is the slot, so an entry put in the middle moves the later characters. An entry
// without a function has no effect line on its card, and the long roulette line asks for size 16
// instead of 20.
constexpr std::array<CharacterFacts, charactercontrol::kSlotCount> kFacts{{
    {"-구입조건 : '이분 최소 완벽주의자' 보물 획득\n-구입효과 : 피버게이지 증가량 5% 추가\n"
     "-고유효과 : 마법약 구입비용 감소",
     "50", [] { return PriceCut("고유효과 : 마법약 구입비용 감소 {}%", charactercontrol::GetSubBuyPostionBonus()); }},
    {"-구입조건 : 레인보우 마법봉 이상 구입\n-구입효과 : 피버게이지 증가량 10% 추가\n"
     "-고유효과 : 마법봉 구입비용 감소",
     "50", [] { return PriceCut("고유효과 : 마법봉 구입비용 감소 {}%", charactercontrol::GetSubBuyRodBonus()); }},
    {"-구입조건 : 건물 증축 1,000층 이상\n-구입효과 : 피버게이지 증가량 15% 추가\n"
     "-고유효과 : 건물 증축비용 감소",
     "50", [] { return PriceCut("고유효과 : 증축비용 감소 {}%", charactercontrol::GetSubBuildBonus()); }},
    {"-구입조건 : 일반룰렛 10회 이상 사용\n-구입효과 : 피버게이지 증가량 20% 추가\n"
     "-고유효과 : 룰렛 10배이상 당첨확률 증가",
     "50", RouletteOdds, 16},
    {"-구입조건 : 황금돈 100번 획득\n-구입효과 : 피버게이지 증가량 25% 추가\n"
     "-고유효과 : 황금돈 배수 증가",
     "50", GoldPower},
    // Only the rebirth wheel gives this one.
    {},
    {"-구입조건 : 모든 캐릭터 개방\n-구입효과 : 피버게이지 증가량 20% 추가\n"
     "-고유효과 : 일정 시간마다 랜덤한 아이템 획득",
     "100"},
    {"-구입조건 : 플레이 시간 1시간 이상\n-구입효과 : 피버게이지 증가량 30% 추가\n"
     "-고유효과 : ???",
     "5"},
    {"-구입조건 : X\n-구입효과 : 피버게이지 증가량 35% 추가\n"
     "-고유효과 : 5분마다 비자금 획득",
     "100", TreasureShare},
}};

}  // namespace

const CharacterFacts& CharacterFacts::Of(int slot) {
    // Throws std::out_of_range for a slot outside the table, including the main character's -1.
    return kFacts.at(slot);
}
