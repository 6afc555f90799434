/*
 * Offers the player to give away half of the wallet and half of the bank deposit, timed by the
 * server's clock. RequestDonateCheck opens the popup and shows either the offer or the minutes
 * left; the offer's confirm button starts RequestDonateProcess, which asks for the time again and
 * hands it to Donate. Both get the time through RequestDonateTime, which first resets the popup to
 * its waiting state. GUI_DonatePopup draws from what they leave behind: DonatePopupMessage is the
 * text, and isDonating selects the buttons.
 */
#include <nlohmann/json.hpp>

#include "achievements/ability_manager.h"
#include "bonusgames/bank/bank_rules.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "engine/log.h"
#include "mainscreen/popup_texts.h"
#include "shell/network_constant.h"
#include "shell/server_request.h"
#include "shell/theme.h"
#include "social/nuvra_ui.h"

namespace {

constexpr double kMinutesBetweenDonations = 10;
constexpr float kDonatedShare = 0.5f;

// Three donations and a total whose length() is 7 score 21.
std::int64_t DonateScore() {
    return std::int64_t{moneymanager::DonateCount} * moneymanager::DonateMoney.length();
}

/// `whose` goes before each line.
std::string TotalsText(std::string_view whose = "내 ") {
    return fmt::format("{0}기부총액 : {1}\n{0}기부횟수 : {2}\n{0}기부점수 : {3}", whose,
                       moneymanager::DonateMoney.ToWon(), moneymanager::DonateCount, DonateScore());
}

std::string OfferText() {
    const Money wallet = moneymanager::GetMoney();
    const Money deposit = moneymanager::bank_money;
    return fmt::format(
        "보유금과 은행 입금액의 반을 기부하고 기부 점수를 획득하시겠습니까?\n다음 기부는 10분 뒤에 가능합니다.\n\n"
        "보유금 : {}\n은행입금액 : {}\n예상 기부액 : {}\n\n현재 기부횟수 : {}\n기부 누적액 : {}\n현재 기부점수 : {}",
        wallet.ToWon(), deposit.ToWon(), (wallet * kDonatedShare + deposit * kDonatedShare).ToWon(),
        moneymanager::DonateCount, moneymanager::DonateMoney.ToWon(), DonateScore());
}

// Dumping as JSON puts the message in quotes and escapes it; bytes that aren't valid UTF-8 are
// replaced, where the default handler would throw.
std::string QuotedMessage(const ServerReply& reply) {
    if (!reply[NetworkConstant::KEY_RESULT_MESSAGE].Exists()) return "";
    return nlohmann::json(reply.ResultMessage()).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A class that is neither stock nor VIP counts as a normal deposit.
float CapMultiplierOfDeposit() {
    const int interest_class = moneymanager::GetInterestRate();
    if (interest_class == kStockDeposit.interest_class) return kStockDeposit.cap_multiplier;
    return (interest_class == kVipDeposit.interest_class ? kVipDeposit : kNormalDeposit).cap_multiplier;
}

/// Gives away half of the wallet and half of the deposit, whose cap keeps its ratio. Returns the sum.
Money Donate(DateTime server_now) {
    moneymanager::DonateTime = server_now;
    CountUp(moneymanager::DonateCount);
    AbilityManager::OnDonate();

    const float cap_multiplier = CapMultiplierOfDeposit();
    const Money from_wallet = moneymanager::GetMoney() * kDonatedShare;
    const Money from_bank = moneymanager::bank_money * kDonatedShare;
    moneymanager::SubMoney(from_wallet);
    moneymanager::bank_money.SubMoney(from_bank);
    // Has to follow the subtraction: a deposit of 1000 leaves 500, and the cap becomes 500 times
    // the multiplier.
    moneymanager::bank_max_money = moneymanager::bank_money * cap_multiplier;
    moneymanager::DonateMoney.AddMoney(from_wallet + from_bank);
    moneymanager::SaveDate();
    return from_wallet + from_bank;
}

}  // namespace

// With isDonating false and the waiting text up, GUI_DonatePopup draws no button, so the popup
// can't start a second request meanwhile. An empty result means that the message already tells of
// the failure, and the caller has only to stop.
Task<std::optional<ServerTime>> NuvraUI::RequestDonateTime() {
    isDonating = false;
    isDonatePopup = true;
    DonatePopupMessage = PopupTexts::Popup_str_Wait;

    const ServerTime reply = co_await RequestServerTime(Asker::Anonymous);
    if (reply.Succeeded()) co_return reply;
    if (reply.status == ServerReply::Status::Unreachable) {
        Log::Write("on donate date check Error: {}", reply.error);
        DonatePopupMessage = "네트워크 상태를 확인해주세요.\n" + TotalsText();
    } else {
        DonatePopupMessage = fmt::format("서버 응답이 불량합니다..\n : {}\n{}", QuotedMessage(reply), TotalsText());
    }
    co_return std::nullopt;
}

Routine NuvraUI::RequestDonateCheck() {
    const std::optional<ServerTime> reply = co_await RequestDonateTime();
    if (!reply) co_return;
    Log::Write("on donate date check Result: {}", reply->text);

    const DateTime last = moneymanager::DonateTime;
    const DateTime next = last.AddMinutes(kMinutesBetweenDonations);
    // DateTime::Min() lets a donation through at once. Otherwise the ten minutes have to be over:
    // at exactly ten, the answer is still no.
    isDonating = last == DateTime::Min() || reply->now > next;
    if (isDonating) {
        DonatePopupMessage = OfferText();
    } else {
        // Whole minutes, rounded down: 3 minutes 30 seconds after the last donation, 390 seconds
        // are left, which shows 6.
        const auto minutes_left = static_cast<std::int64_t>(next.SecondsSince(reply->now)) / 60 % 60;
        DonatePopupMessage = fmt::format("다음 기부까지 {}분 남았습니다.\n\n마지막 기부 : {}\n{}", minutes_left,
                                         last.ToString(), TotalsText());
    }
}

Routine NuvraUI::RequestDonateProcess() {
    const std::optional<ServerTime> reply = co_await RequestDonateTime();
    if (!reply) co_return;
    Log::Write("on donate process date check Result: {}", reply->text);

    // The server writes whole seconds, so this is how the largest time arrives.
    if (DateTime::Max().SecondsSince(reply->now) < 1) {
        DonatePopupMessage = "알수없는 문제가 발생하였습니다 : " + reply->text;
        co_return;
    }
    const Money donated = Donate(reply->now);
    DonatePopupMessage = fmt::format("(약) {}을 기부하였습니다! 다음 기부는 10분 후에 가능합니다.\n\n{}",
                                     donated.ToWon(), TotalsText(""));
}

void NuvraUI::GUI_DonatePopup() {
    Shade();
    gui::Texture({44, 231, 552, 673}, kPanel);
    gui::Label({70, 255, 500, 538}, DonatePopupMessage,
               kPanelText.Colored(kDarkTextColor).Sized(isDonating ? 22 : 30).Verbatim());

    if (isDonating) {
        if (gui::Button({65, 813, 245, 60}, "확인", Buy_Money_Button_Img)) StartRoutine(RequestDonateProcess());
        if (gui::Button({330, 813, 245, 60}, "취소", kGrayButton)) isDonatePopup = isDonating = false;
    } else if (DonatePopupMessage != PopupTexts::Popup_str_Wait) {
        if (gui::Button({174, 803, 291, 71}, "확인", Buy_Money_Button_Img)) isDonatePopup = false;
    }
}
