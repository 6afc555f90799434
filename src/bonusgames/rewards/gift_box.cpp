// Receiving the gifts that the game server holds for the player.

#include "economy/moneymanager.h"
#include "economy/record.h"
#include "engine/log.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "shell/network_constant.h"
#include "shell/play_info_manager.h"
#include "shell/server_request.h"
#include "social/nuvra_ui.h"

namespace {

/// A count of gems or passes that is longer than this is no gift but a mistake.
constexpr std::size_t kMostCountDigits = 18;

Money MoneyIn(RecordField amount) {
    // Money and income may come as "digits,length" or as plain digits, and the comma tells which.
    return amount.Contains(',') ? amount.Amount() : Money(amount.Digits());
}

std::string CountIn(RecordField amount) {
    // Measures the raw text, so leading zeros count towards the limit too.
    if (amount.Text().size() > kMostCountDigits) amount.Reject("a count");
    return amount.Digits();
}

/// Throws RecordError, before anything is paid, when the amount is not valid for the kind.
void PayGift(int kind, RecordField amount) {
    // In each case the amount is converted while the argument is being built, so a malformed one
    // throws before the paying function is entered.
    switch (kind) {
        case NetworkConstant::GIFT_TYPE_GEM: return moneymanager::AddJam(CountIn(amount));
        case NetworkConstant::GIFT_TYPE_MONEY: return moneymanager::AddMoney(MoneyIn(amount));
        case NetworkConstant::GIFT_TYPE_MPS: return moneymanager::AddMPS(MoneyIn(amount));
        case NetworkConstant::GIFT_TYPE_MINIGAME: return PlayInfoManager::AddPasses(CountIn(amount));
        case NetworkConstant::GIFT_TYPE_GEMWING: return PlayInfoManager::AddWingGems(CountIn(amount));
        // An unknown kind pays nothing and raises no error.
        default: return;
    }
}

std::vector<GiftEntry> GiftsIn(const JsonValue& list) {
    std::vector<GiftEntry> gifts;
    for (const JsonValue& item : list.Items()) {
        // An idx that does not parse as a whole number becomes 0 instead of spoiling the list. As
        // a double it is exact up to 2^53.
        gifts.push_back({.idx = static_cast<double>(ParseInteger<std::int64_t>(item["idx"].Text()).value_or(0)),
                         .giftType = item["giftType"].Int(),
                         .amount = item["amount"].Text(),
                         .message1 = item["message1"].Text(),
                         .message2 = item["message2"].Text(),
                         .remaindate = item["remaindate"].Text()});
    }
    return gifts;
}

}  // namespace

Routine ingameUI::RequestGiftBox() {
    co_return;
}

Routine ingameUI::RequestReceiptGift(double _idx) {
    Option_Restore_Message = kGiftBoxWait;
    // Printed without decimals, so 1234.0 is sent as "1234".
    const RequestBody body = RequestBody("protocolGiftListU").WithUserID().With("idx", fmt::format("{:.0f}", _idx));
    const ServerReply reply = co_await PostPlain(body);
    if (reply.status == ServerReply::Status::Unreachable) {
        Log::Write("on error: {}", reply.error);
    } else {
        Log::Write("on request receipt gift: {:.200}", reply.text);
    }
    // Nothing is paid and GiftBox_List stays as it was unless the server reports success; the
    // player only sees the reason.
    if (!reply.Succeeded()) {
        Option_Restore_Message =
            reply.FailureText("잼 지급 정보 요청을 실패하였습니다. 네트워크 환경을 확인하고 다시 시도해주십시오.");
        co_return;
    }

    // The kind and amount that are paid come from this reply, not from the entry the player saw in
    // the list.
    const int kind = reply["giftType"].Int();
    TryParse("gift amount", reply["amount"].Text(),
             [kind](std::string_view amount) { PayGift(kind, RecordField(amount)); });
    Option_Restore_Message = reply.ResultMessage();
    // The reply carries the list as well, so the old one is replaced whole without a second
    // request.
    GiftBox_List = GiftsIn(reply["giftList"]);
    NuvraUI::UpdateSaveData(true);
}
