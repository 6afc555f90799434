// The fever gauge: filling, the booster offer, draining, and its file.

#include <fmt/core.h>

#include <algorithm>

#include "achievements/ability_manager.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/save_file.h"
#include "engine/clock.h"
#include "engine/gui.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "playfield/cloud.h"
#include "playfield/fever_timing.h"
#include "playfield/moneyapear.h"
#include "services/messenger.h"
#include "shell/ads_manager.h"
#include "shell/game_manager.h"
#include "shell/play_info_manager.h"
#include "shell/theme.h"

namespace {

constexpr float kFull = 100;
/// A hit's gain before bonuses.
constexpr float FeverUpRate = 0.2f;
/// A loaded gauge stays below full, so that only a hit starts a fever.
constexpr float kMostLoaded = 99.9f;
/// Empties the gauge in the 4.5 seconds that the rain lasts.
constexpr float kDrainPerSecond = 22.222221f;

// Each video raises the booster's stack by two, and each step of the stack multiplies the rain by another hundred.
constexpr int kBoostPerStack = 100;
constexpr int NextBoostStack(int stack) {
    return std::clamp(stack + 2, 0, 9);
}

constexpr Sound FeverSound{"Sound/fever"};
constexpr Rect kGauge{45.5f, 15, 549, 34};
const Picture FeverGauge_BG{"UI/fever_frame"};
const Picture FeverGauge_Img{"UI/fever_fill"};
const Picture kFlame{"UI/fever_flame"};

}  // namespace

void ingameUI::AddFeverGauge() {
    if (mState == MenuState::Fever) return;
    fevergauge += FeverUpRate * AbilityManager::AddFevergauge * charactercontrol::GetSubFeverBonus();
    if (fevergauge < kFull) return;

    fevergauge = kFull;
    // A swing can land just after a page has opened. The fever then waits for the next hit.
    if (mState != MenuState::None) return;
    mState = MenuState::Fever;
    SetMessage("FEVER!!");
    FeverSound.Play();
    StartRoutine(StartFever());
}

void ingameUI::OfferFeverBooster() {
    moneyapear& rain = *moneyapear::Instance;
    const auto boost = [&rain] {
        rain.FeverAdBooster = static_cast<float>(rain.FeverAdBoostStack * kBoostPerStack);
        rain.FeverAdBoostStack = NextBoostStack(rain.FeverAdBoostStack);
    };
    const auto watch_video = [this, &rain, boost] {
        rain.FeverAdBooster = moneyapear::kBoosterPending;
        if (!mAdsManager::ShowAds(WhileAlive(boost))) rain.FeverAdBooster = 1;
    };
    SetJamUsePopup(
        watch_video, "",
        fmt::format("광고를 볼때마다 피버효과가 200배씩 증가합니다!\n이번 {0}배 -> 다음 {1}배\n(최대 900배)",
                    rain.FeverAdBoostStack * kBoostPerStack, NextBoostStack(rain.FeverAdBoostStack) * kBoostPerStack),
        true);
}

Routine ingameUI::StartFever() {
    OfferFeverBooster();
    while (isOnJamusePopup() || moneyapear::Instance->FeverAdBooster == moneyapear::kBoosterPending) {
        co_await NextFrame();
    }

    Character->cloud_anim->FeverExplo();
    CountUp(PlayInfoManager::FeverCount);
    AbilityManager::OnFever();
    GameManager::Instance->RequestServerSaveData();
    co_await Seconds(kFeverBurstSeconds);

    moneyapear::Instance->StartFever();
    Character->SetFever();
    rulletpoint->SetObject();
    while (mState == MenuState::Fever) {
        fevergauge = std::clamp(fevergauge - kDrainPerSecond * Time::Delta(), 0.f, kFull);
        co_await NextFrame();
    }
}

void ingameUI::SetFeverEnd() {
    if (mState != MenuState::Fever) return;
    rulletpoint->OnEndFever();
    fevergauge = 0;
    mState = MenuState::None;
    CountMissionFever();
}

void ingameUI::GUI_Fever() const {
    if (!gui::IsPainting()) return;
    const gui::Depth behind_pages(depth::kFeverGauge);
    gui::Texture(kGauge, FeverGauge_BG);
    {
        const gui::Group filled({kGauge.x, kGauge.y, fevergauge / kFull * kGauge.width, kGauge.height});
        gui::Texture({0, 0, kGauge.width, kGauge.height}, FeverGauge_Img);
    }
    gui::Texture({14, 4, 44, 48}, kFlame);
}

void ingameUI::LoadDataFromFile() {
    SaveDataPath = SaveFile::Open("/FeverData", Messenger::user_info.user_id);
    SaveFile::Load(SaveDataPath, [this](std::string_view record) {
        if (!record.empty()) fevergauge = std::clamp(RecordField(record).Float(), 0.f, kMostLoaded);
    });
}

void ingameUI::SaveData() {
    SaveFile::Write(SaveDataPath, FormatGeneral(fevergauge));
}
