/*
 * Sells building levels from a side panel and keeps their price in step with the count. Update
 * shows the wallet and passes presses to Build or StartBuild10000, and both pay through TryBuy,
 * which calls SetLevelUp to raise the count and the prices. Level and price are static, so they
 * can be changed without a panel; only the labels need Instance. Prices are stored undiscounted,
 * and the discount is applied when one is shown or paid. Purchases end in SaveAfterPurchase, while
 * free levels are left to the caller to save.
 */
#include "playfield/builder.h"

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "achievements/ability_ui.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/text.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/building_view.h"
#include "playfield/charactercontrol.h"
#include "playfield/moneyapear.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

constexpr Money kFirstPrice{"100"};
constexpr float kPriceGrowth = 1.1f;
constexpr int kBulkLevels = 10;

/// No save without a price comes near this many levels; a damaged one must not hang the game.
constexpr int kMostDerivedLevels = 5'000'000;

/// Building all that the wallet allows stops once it has bought this many levels.
constexpr int kBuildAllLevels = 1000;
constexpr int kPurchasesPerFrame = 10;

constexpr double kScorePauseSeconds = 60;

Money Discounted(Money list_price) {
    return list_price * charactercontrol::GetSubBuildBonus();
}

}  // namespace

Builder::Builder() : view_(std::make_unique<BuildingView>()) {}

Builder::~Builder() = default;

void Builder::SetLevelUp(int levels) {
    CountUp(Floor, levels);
    CountUp(RankWarInfoManager::Today_BuildCount, levels);
    CountUp(RankWarInfoManager::Today_BuildCount2, levels);
    // Multiplied once per level, so ten levels raise the price about 2.59 times.
    for (int level = 0; level < levels; ++level) build_price.MulMoney(kPriceGrowth);

    SetLevelPrice100();
    SetLevelPriceLabel();
    if (Instance) Instance->view_->Celebrate();
    AbilityManager::OnBuild();
}

void Builder::SetLevelAll() {
    if (build_price.IsZero()) {
        // One step fewer than buying the levels takes, which is what the saves without a price have always got.
        build_price = kFirstPrice;
        // Three levels take two steps, from 100 to 121. With 0 or 1 level the price stays at 100.
        for (int level = 1; level < std::min(Floor, kMostDerivedLevels); ++level) build_price.MulMoney(kPriceGrowth);
        SetLevelPrice100();
    }
    SetLevelPriceLabel();
}

// Adds up ten successive prices on a copy, leaving build_price alone. From 100 the sum is 100 +
// 110 + 121 and so on, about 1594.
void Builder::SetLevelPrice100() {
    build_price_100 = {};
    Money price = build_price;
    for (int level = 0; level < kBulkLevels; ++level) {
        build_price_100.AddMoney(price);
        price.MulMoney(kPriceGrowth);
    }
}

void Builder::SetLevelPriceLabel() {
    if (!Instance) return;
    Instance->view_->ShowFloors(fmt::format("{}층", FloorsOf(Floor)));
    Instance->view_->ShowPrices(Discounted(build_price), Discounted(build_price_100));
}

void Builder::SetZero() {
    Floor = 0;
    // SetLevelAll derives a price only when there is none, so the old one must be cleared first.
    build_price = {};
    SetLevelAll();
}

void Builder::SetMenu(bool open) {
    moneyapear::Instance->ClearPlusMoney();
    // Refreshed on opening, as the discount may have changed since the labels were last set.
    if (open) SetLevelPriceLabel();
    isShow = open;
}

void Builder::Update() {
    if (isShow) {
        view_->ShowWallet(moneymanager::GetMoney());
        view_->RankWarTimer_Label.text = NuvraUI::Instance->GetRankWarTimerLabel();
        // No button is served while a bulk purchase is spread over frames, so a second one can't
        // start beside it.
        if (!isBuildProcess) ServeButtons();
    }
    // A tap closes an open panel at any time, but opens a closed one only when no menu is up.
    if (view_->panel.TabTapped(!AbilityUI::Instance->isOnUI())) SetMenu(!isShow && !UI->isOnMenu());
    view_->panel.Slide(isShow);
    view_->Update(Time::Delta());
}

void Builder::ServeButtons() {
    if (view_->Button_Build.isDown()) Build(build_price, 1);
    if (view_->Button_Build_100.isDown()) Build(build_price_100, kBulkLevels);
    if (view_->Button_Build_10000.isDown()) StartRoutine(StartBuild10000());
    if (view_->Button_Post.isDown()) UI->PostStory();
    ServeRankWarButton();
}

void Builder::ServeRankWarButton() {
    // A score accepted 20 seconds ago leaves 40, and zero or less allows the next one.
    const double pause_left = RankWarPostScoreTimer.AddSeconds(kScorePauseSeconds).SecondsSince(Clock::Now());
    view_->RankWarScore_Label.text = pause_left > 0
                                         ? "점수등록까지 : " + FormatNumber(pause_left, "00")
                                         : fmt::format("점수등록 : {}", FloorsOf(RankWarInfoManager::Today_BuildCount));
    if (view_->Button_Rankwar.isDown() && pause_left <= 0) NuvraUI::Instance->RequestWarRankPostScore();
}

bool Builder::TryBuy(Money list_price, int levels) {
    const Money price = Discounted(list_price);
    // Checked against the discounted price, so a wallet that holds exactly that much is enough.
    if (moneymanager::GetMoney() < price) return false;
    moneymanager::SubMoney(price);
    SetLevelUp(levels);
    return true;
}

void Builder::Build(Money list_price, int levels) {
    if (!TryBuy(list_price, levels)) return Refuse(kShortOfMoney);
    // `list_price` is a copy, so it still holds what was paid although SetLevelUp has raised
    // build_price.
    UI->SetMessage(Discounted(list_price).ToWon() + "으로\n건물 증축!");
    SaveAfterPurchase();
}

Routine Builder::StartBuild10000() {
    isBuildProcess = true;
    view_->ShowBusy(true);

    int levels = 0;
    for (int purchase = 1; levels < kBuildAllLevels; ++purchase) {
        // Tries ten levels first and falls back to one, so the last of the money still buys single
        // levels. The loop ends when even one is too dear.
        if (TryBuy(build_price_100, kBulkLevels)) {
            levels += kBulkLevels;
        } else if (TryBuy(build_price, 1)) {
            levels += 1;
        } else {
            break;
        }
        // Waits a frame after every tenth purchase so that the game keeps running. A hundred
        // purchases of ten levels take ten frames, with no wait after the last.
        if (levels < kBuildAllLevels && purchase % kPurchasesPerFrame == 0) co_await NextFrame();
    }

    if (levels > 0) {
        UI->SetMessage(fmt::format("{}층 만큼\n건물 증축!", FloorsOf(levels)));
    } else {
        Refuse(kShortOfMoney);
    }
    // Saved once for the whole run rather than after each purchase.
    SaveAfterPurchase();
    view_->ShowBusy(false);
    isBuildProcess = false;
}

void Builder::SaveAfterPurchase() {
    // Held until the function returns, so it spans all three saves.
    const SaveFile::Batch batch;
    moneymanager::SaveDate();
    AbilityManager::SaveData();
    SaveData();
}
