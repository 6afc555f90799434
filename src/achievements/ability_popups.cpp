// The two popups of the achievement screen: the announcement of a completion, and the info view that sells one.

#include <fmt/core.h>

#include <array>

#include "achievements/ability_ui.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "engine/text.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "shell/analytics_manager.h"
#include "shell/theme.h"

namespace {

struct TierOffer {
    const char* gems;
    /// The closing entries' purchases are not reported.
    void (*report)() = nullptr;
};

constexpr std::array kOffers{
    TierOffer{"10", AnalyticsManager::onBuyTreasure_Bronze},
    TierOffer{"50", AnalyticsManager::onBuyTreasure_Silver},
    TierOffer{"75", AnalyticsManager::onBuyTreasure_Gold},
    TierOffer{"99", AnalyticsManager::onBuyTreasure_Platinum},
    TierOffer{"99", AnalyticsManager::onBuyTreasure_Diamond},
    TierOffer{"99"},
    TierOffer{"199"},
};

constexpr Rect kCard{44, 356.5f, 552, 393};

/// A rectangle given from the card's corner.
constexpr Rect OnCard(Rect rect) {
    return rect.Moved(kCard.Corner());
}

constexpr Rect kIcon = OnCard({20, 130, 120, 120});
constexpr Rect kOnlyButton = OnCard({178, 290, 195, 70});
constexpr Rect kLeftButton = OnCard({54, 290, 195, 70});
constexpr Rect kRightButton = OnCard({303, 290, 195, 70});

constexpr TextStyle kName{.size = 35, .color = kDarkTextColor, .align = kCentre, .wrap = false};
constexpr TextStyle kExplanation = kPanelText.Sized(30).Aligned(kTopLeft);
constexpr TextStyle kFigure = kCaption.Sized(30).Unwrapped();

const gui::ButtonStyle nodeButton = Buy_Money_Button_Img.Sized(30);
const gui::ButtonStyle nodeBuyButton = ButtonStyleOf("UI/Ability/buy");

void DrawCard(const AbilityManager::Ability& ability) {
    gui::Texture(kCard, kPanel);
    gui::Label(OnCard({24, 0, 504, 100}), ability.name, kName);
    gui::Texture(OnCard({24, 94, 504, 4}), Dotted_Line);
    gui::Texture(kIcon, ability.Icon, ability.isComplete() ? kWhite : kHalfBright);
    gui::Label(OnCard({160, 110, 372, 162}),
               fmt::format("해금조건 : {}\n\n보유효과 : {}", ability.explain_get, ability.explain_ability),
               kExplanation);
}

}  // namespace

void AbilityUI::DrawAnnouncement() {
    Time::SetScale(0);
    // An outside party's dialog stands in front of the whole game and takes every press. The announcement waits
    // for it to close, rather than peek out around it.
    if (Input::IsTakenElsewhere()) return;

    const gui::Depth layer(depth::kAnnouncement);
    gui::Blocker(kScreen);
    Shade();
    gui::Label({0, 0, 640, 418}, "업적 달성!!", kCaption.Sized(100));
    DrawCard(*showing_ability);
    if (!gui::Button(kOnlyButton, "닫기", nodeButton)) return;

    if (new_ability.empty()) {
        isnewAbility = false;
        ClosePopup();
        Time::SetScale(1);
    } else {
        ShowNextInQueue();
        NewAbilitySound.Play();
    }
}

void AbilityUI::DrawInfoView() {
    Ability& ability = *showing_ability;

    const gui::Depth layer(depth::kPage);
    const gui::Enabled input(!UI->isOnJamusePopup());
    // Only the card takes presses: the icons and page buttons that show around it stay in use.
    gui::Blocker({0, 418, 640, 300});
    gui::Blocker(kCard);
    Shade();
    DrawCard(ability);

    if (!ability.isComplete()) {
        gui::Label(kIcon, FormatNumber(ability.complete_rate, "0.00") + '%', kFigure);
        if (gui::Button(kLeftButton, "", nodeBuyButton)) OfferForGems(ability);
        gui::Label(OnCard({145, 300, 90, 50}), kOffers.at(ability.Tier()).gems, kFigure.Aligned(kTopRight));
    }
    if (gui::Button(ability.isComplete() ? kOnlyButton : kRightButton, "닫기", nodeButton)) ClosePopup();
}

void AbilityUI::ShowNextInQueue() {
    showing_ability = new_ability.front();
    new_ability.pop();
}

void AbilityUI::ClosePopup() {
    showing_ability = nullptr;
    closenode = true;
}

void AbilityUI::OfferForGems(Ability& ability) {
    const char* price = kOffers.at(ability.Tier()).gems;
    if (moneymanager::HasJam(price)) {
        UI->SetJamUsePopup([this, &ability] { Buy(ability); }, price, "", true);
    } else {
        Refuse("보석이 부족합니다.");
    }
}

void AbilityUI::Buy(Ability& ability) {
    const TierOffer& offer = kOffers.at(ability.Tier());
    // An announcement that came while the player was deciding has taken the info view away.
    const bool is_info_view_open = showing_ability && !isnewAbility;

    moneymanager::SubJam(offer.gems);
    if (!ability.isComplete()) ability.LoadData(Ability::kComplete);
    SetAbilityAlarm(ability);
    closenode = true;
    if (is_info_view_open) ShowNextInQueue();

    if (offer.report) offer.report();
    moneymanager::SaveDate();
    AbilityManager::SaveData();
}
