/*
 * Lets all the fingers work through one pair of shared timers. Each frame, Update pays out when
 * the earning timer is due, pokes the cloud when the other one is, and then removes the fingers
 * whose time is over. A single drawn finger with a count stands for the whole list, and an empty
 * list hides it and stops the work.
 */
#include "playfield/support_obj_manager.h"

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "playfield/cloud.h"
#include "playfield/field_layout.h"
#include "playfield/last_shown.h"
#include "playfield/moneyapear.h"
#include "shell/play_info_manager.h"
#include "shell/theme.h"

namespace {

constexpr float kLifeHours = 24;
constexpr float kShortestPokeSeconds = 0.1f;

constexpr Vec2 kFingerDown = SpriteObject::ToReference({0, 6.53f});
constexpr Vec2 kFingerUp = SpriteObject::ToReference({0, 6.8f});

}  // namespace

/// One finger stands for all of them.
struct SupportObjManager::Finger {
    Node root{Node::World(), {.depth = field_depth::kFinger, .active = false}};
    Sprite ObjRender{root, "Field/finger", {.position = kFingerDown}};
    Text ObjCountUI{root, {352, 180, 110, 30}, "", kCaption.Sized(20).Aligned(kMiddleLeft)};
    LastShown<std::size_t> count;
};

SupportObjManager::SupportObjManager() : finger_(std::make_unique<Finger>()) {}

// Defined here because the unique_ptr can destroy a Finger only where its type is complete.
SupportObjManager::~SupportObjManager() = default;

void SupportObjManager::Update() {
    finger_->root.active = !ObjList.empty();
    if (ObjList.empty()) return;
    if (finger_->count.Changed(ObjList.size())) finger_->ObjCountUI.text = fmt::format("친구x{}", ObjList.size());

    // Ten fingers at a speed factor of 1 earn every 5 / 10 = 0.5 seconds. The early return above
    // keeps the divisor from being 0.
    const float interval = clicktime / static_cast<float>(ObjList.size()) / AbilityManager::AddSupportSpeed;
    getmoney_timer += Time::Delta();
    if (getmoney_timer > interval) {
        // Starting again from 0 drops any excess, so a long frame pays once at most.
        getmoney_timer = 0;
        Earn();
    }

    // An open menu halts the poking only; the earnings above go on.
    if (!ingameUI::Instance->isOnMenu()) {
        objmove_timer += Time::Delta();
        // While money is shown, pokes keep pace with the earnings, but come no faster than every
        // 0.1 seconds. Otherwise there is one every 5 seconds, however many fingers there are.
        if (objmove_timer > (moneyapear::isShow ? std::clamp(interval, kShortestPokeSeconds, clicktime) : clicktime)) {
            objmove_timer = 0;
            StartRoutine(ObjMove());
        }
    }

    const DateTime now = Clock::Now();
    const auto has_expired = [now](SupportObj finger) { return GetObjAlivetime(finger.AliveTime) < now; };
    // The oldest finger is tested first, so the list is rewritten only when at least one has
    // expired.
    if (has_expired(std::ranges::min(ObjList, {}, &SupportObj::AliveTime))) std::erase_if(ObjList, has_expired);
}

void SupportObjManager::Earn() {
    const Money per_touch = moneymanager::GetMPG();
    moneymanager::AddMoney(per_touch);
    if (!AbilityManager::IsComplete(AbilityManager::kFingerMoneyDia)) {
        TotalMoney_bySupport.AddMoney(per_touch);
        AbilityManager::OnSurpportobjGetmoney();
    }
    CountUp(PlayInfoManager::FingerTouchCount);
    // This pays once more, with the achievements' bonus. The game's balance counts on both payments.
    moneyapear::Instance->MoneyAppearsAtSurpport();
}

Routine SupportObjManager::ObjMove() {
    finger_->ObjRender.position = kFingerUp;
    charactercontrol::Instance->cloud_anim->Nudge();
    // The raised finger is held over two frame waits, or it would be back down before it could be
    // seen.
    co_await NextFrame();
    co_await NextFrame();
    finger_->ObjRender.position = kFingerDown;
}

void SupportObjManager::AddSupportObj(DateTime activated) {
    if (isMaxActive()) return Refuse("더 이상은 손가락을 가질 수 없습니다.");

    ObjList.push_back({activated});
    CountUp(PlayInfoManager::FingerCount);
    AbilityManager::OnSurpportobjActive();
    // The interval depends on the number of fingers, so a new one starts both waits afresh for all
    // of them.
    getmoney_timer = 0;
    objmove_timer = 0;
    SaveData();
}

bool SupportObjManager::isMaxActive() {
    return std::ssize(ObjList) >= maxcount;
}

DateTime SupportObjManager::GetObjAlivetime(DateTime activated) {
    // A factor of 1.5 gives 36 hours. The end is worked out anew at each call, so a higher factor
    // also prolongs fingers that are already active.
    return activated.AddHours(AbilityManager::AddSupportAlive * kLifeHours);
}

void SupportObjManager::SetZero() {
    ObjList.clear();
    TotalMoney_bySupport = {};
}
