/*
 * Lets both forms of a gem purchase share one path, by wrapping a fixed price in a function.
 */
#include "mainscreen/checkout.h"

#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"

void Refuse(const std::string& reason) {
    ingameUI::Instance->SetMessage(reason, {}, true);
}

void OfferForGems(const std::string& price, std::function<void()> deliver, std::string question) {
    OfferForGems([price] { return price; }, std::move(deliver), std::move(question));
}

void OfferForGems(std::function<std::string()> price, std::function<void()> deliver, std::string question) {
    // Read before price is moved into the closure below.
    const std::string price_now = price();
    if (!moneymanager::HasJam(price_now)) return Refuse(kShortOfGems);
    // Owns both functions, as it outlives this call while the dialog is open.
    const auto buy = [price = std::move(price), deliver = std::move(deliver)] {
        moneymanager::SubJam(price());
        deliver();
    };
    ingameUI::Instance->SetJamUsePopup(buy, price_now, std::move(question), true);
}
