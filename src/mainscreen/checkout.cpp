#include "mainscreen/checkout.h"

#include "economy/moneymanager.h"
#include "mainscreen/ingame_ui.h"

void Refuse(const std::string& reason) {
    ingameUI::Instance->SetMessage(reason, {}, true);
}

void OfferForGems(const std::string& price, std::function<void()> deliver, std::string question) {
    if (!moneymanager::HasJam(price)) return Refuse(kShortOfGems);
    const auto buy = [price, deliver = std::move(deliver)] {
        moneymanager::SubJam(price);
        deliver();
    };
    ingameUI::Instance->SetJamUsePopup(buy, price, std::move(question), true);
}
