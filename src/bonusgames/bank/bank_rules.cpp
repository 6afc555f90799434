/*
 * Holds the arithmetic of interest and the odds of the stock gamble, apart from the screens.
 * AccrueUntil works out the growth of moneymanager's account without changing it, so it serves
 * both a withdrawal's quote and a forecast of the cap. StockBandFor turns a draw into a factor,
 * and the headline functions pick a text to go with it.
 */
#include "bonusgames/bank/bank_rules.h"

#include <algorithm>
#include <array>
#include <span>

#include "economy/moneymanager.h"
#include "engine/random.h"

namespace {

// The limits must rise, because the search takes the first band that fits. A band's share is the
// gap between limits: 71.5 to 88 pays 100 times the stake on 16.5 percent of evenly spread draws.
constexpr std::array kStockBands{
    StockBand{10, 0.8f, "원금의 20%만큼 손실...\n이 이상 나쁠 수 없습니다..."},
    StockBand{25, 0.9f, "원금의 10%만큼 손실..."},
    StockBand{40, 5, "5배의 이득!"},
    StockBand{55, 10, "10배의 이득!"},
    StockBand{71.5f, 50, "50배의 이득!"},
    StockBand{88, 100, "100배의 이득!!"},
    StockBand{100, 1000, "1000배의 이득!!\n이 이상 좋을 수 없습니다!!"},
};

constexpr std::string_view kGainHeadlines[] = {
    "평점이 높아져 주가 상승!",       "아이디어 공모 당첨!",
    "참신한 사원들을 기용!",          "인기방송에 우리기업이 출현!",
    "길바닥에서 마법의 쿠폰을 득템!", "이사하다 발견한 종이쪼가리가?!",
    "대기업 회장님과 친자확인됨!",    "태어나니 아빠가 구름사장!",
    "구름사장님이 이체실수를?!",      "돼지꿈을 꾸었더니 주식폭등!",
};

constexpr std::string_view kLossHeadlines[] = {
    "VIP고객들이 파업?!",
    "입금되던중 ATM이 돌.연.사",
    "구름사장님이 한눈파는 사이에",
    "화장실에서 휴지가 없어서...",
    "회사에 미사일이 떨어져?!",
    "보증을 잘못서서...",
    "구름사장이 보석부장한테 밀려서",
    "구름사장님이 돌.연.사",
};

std::string_view AnyOf(std::span<const std::string_view> texts) {
    return texts[static_cast<std::size_t>(Random::Below(static_cast<int>(texts.size())))];
}

}  // namespace

const DepositTerms& TermsOf(DepositKind kind) {
    if (kind == DepositKind::Normal) return kNormalDeposit;
    return kind == DepositKind::VIP ? kVipDeposit : kStockDeposit;
}

Accrual AccrueUntil(DateTime now, float bonus_rate) {
    Money total = moneymanager::bank_money;
    DateTime period_end = moneymanager::GetInterestTime(moneymanager::bank_deposit_time);
    // A period that ends exactly at `now` does not count yet. Interest compounds: at 1 percent,
    // 10,000 won becomes 10,100 and the next period starts from there.
    for (; period_end < now; period_end = moneymanager::GetInterestTime(period_end)) {
        const Money interest = moneymanager::GetInterest(total, bonus_rate);
        // Without interest the total stands still. This ends the loop when the limit is
        // DateTime::Max() and the cap is out of reach.
        if (interest.IsZero()) break;
        total.AddMoney(interest);
        if (total >= moneymanager::bank_max_money) return {moneymanager::bank_max_money, period_end};
    }
    return {total, std::nullopt};
}

const StockBand& StockBandFor(float draw) {
    // The last band includes its upper end.
    return *std::find_if(kStockBands.begin(), kStockBands.end() - 1,
                         [draw](const StockBand& band) { return draw < band.below; });
}

std::string_view GetGambleResultMessagePositive() {
    return AnyOf(kGainHeadlines);
}

std::string_view GetGambleResultMessageNegative() {
    return AnyOf(kLossHeadlines);
}
