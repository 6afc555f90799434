// The treasure draw: a video earns one achievement of a tier, picked at random and brought out of a chest.

#include <fmt/core.h>

#include <array>

#include "achievements/ability_ui.h"
#include "economy/moneymanager.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "shell/ads_manager.h"
#include "shell/analytics_manager.h"
#include "shell/server_request.h"
#include "shell/theme.h"

namespace {

constexpr int kTierSize = AbilityManager::kTierSize;

constexpr std::array kReportDraw{AnalyticsManager::onRandomTreasure_Bronze, AnalyticsManager::onRandomTreasure_Silver,
                                 AnalyticsManager::onRandomTreasure_Gold, AnalyticsManager::onRandomTreasure_Platinum};

AbilityManager::Ability& EntryOf(int tier, int place) {
    const int index = tier * kTierSize + place;
    return *AbilityManager::Abilitys.at(static_cast<std::size_t>(index));
}

bool IsTierComplete(int tier) {
    for (int place = 0; place < kTierSize; ++place) {
        if (!EntryOf(tier, place).isComplete()) return false;
    }
    return true;
}

/// The open chest lingers for two more steps.
constexpr std::array kOpeningFrames{1, 2, 3, 3, 3};

/// Frame 0 is the closed chest and 3 the open one.
Picture TreasureBox(int tier, int frame) {
    return fmt::format("UI/Ability/chest_{}_{}", tier, frame);
}

}  // namespace

void AbilityUI::SetSlot(int tier) {
    if (IsTierComplete(tier)) {
        UI->SetPopup("해당 뽑기에서 모든 보물을 얻었습니다.");
    } else if (!isADcheckProcess) {
        StartRoutine(RequestSlotAD(tier));
    }
}

Routine AbilityUI::RequestSlotAD(int tier) {
    isADcheckProcess = true;
    UI->SetPopup("처리중 입니다...");
    const ServerTime reply = co_await RequestServerTime(Asker::WithUserID, TickerLines::FromCodedReply);
    isADcheckProcess = false;

    if (!reply.Succeeded()) {
        UI->SetPopup(reply.FailureText());
        co_return;
    }
    UI->SetPopup("");
    const auto draw = [this, tier, server_time = reply.now] {
        moneymanager::AbilitySlotAdTime = server_time;
        kReportDraw.at(static_cast<std::size_t>(tier))();
        StartRoutine(SlotStart(tier));
    };
    // The reward is set only now: a late reply must not take over a video that was started for something else.
    const auto play = [this, draw] { mAdsManager::ShowAds(WhileAlive(draw)); };
    UI->SetJamUsePopup(play, "", "지금 광고를 보시면 보물을 얻을 수 있습니다!\n광고를 보시겠습니까?", true);
}

Routine AbilityUI::SlotStart(int tier) {
    // The prize is safe before the show begins. It may be one that the player has already.
    Ability& prize = EntryOf(tier, Random::Below(kTierSize));
    if (!prize.isComplete()) prize.LoadData(Ability::kComplete);
    moneymanager::SaveDate();
    AbilityManager::SaveData();

    while (showing_ability) co_await NextFrame();
    SlotImg = TreasureBox(tier, 0);
    co_await ShakeChest(8, 0.1f, 8);
    co_await ShakeChest(15, 0.07f, 11);
    co_await Seconds(0.05f);
    for (const int frame : kOpeningFrames) {
        co_await Seconds(0.2f);
        SlotImg = TreasureBox(tier, frame);
    }
    co_await Seconds(1);

    SlotImg = {};
    SetAbilityAlarm(prize);
}

Routine AbilityUI::ShakeChest(float reach, float seconds_per_swing, int swings) {
    slot_shake_x = reach;
    for (int swing = 0; swing < swings; ++swing) {
        co_await Seconds(seconds_per_swing);
        slot_shake_x = -slot_shake_x;
    }
    slot_shake_x = 0;
}

void AbilityUI::DrawChest() const {
    // Under an announcement, which stops the chest until it has been closed.
    const gui::Depth layer(depth::kPage);
    gui::Blocker(kScreen);
    Shade();
    gui::Texture({170 + slot_shake_x, 418, 300, 300}, SlotImg);
}
