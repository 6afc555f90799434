/*
 * Runs one companion from touch to payment. A touch raises the click flag on the figure, whose hit
 * callback leads to HitCloud, where the money appears and the flag is lowered again. Wand level
 * and clone count feed both the payment and the look.
 */
#include "playfield/sub_character.h"

#include "playfield/moneyapear.h"

SubCharacter::SubCharacter(int slot)
    : anim(kSubCast.at(slot), {.hit = [this] { HitCloud(); }, .fever_end = [this] { EndFever(); }}),
      cloud_centre_(kSubCast.at(slot).cloud) {
    anim.active = false;
    // A cloud position of zero in the cast marks a companion without a cloud.
    if (cloud_centre_ != Vec2{}) cloud_anim.emplace(anim, cloud_centre_ - anim.position, slot);
}

void SubCharacter::Update(float seconds) {
    if (!IsShown()) return;
    anim.Update(seconds);
    if (cloud_anim) cloud_anim->Update(seconds);
}

void SubCharacter::OnTouch() {
    if (anim.fever) return;
    anim.click = true;
    if (cloud_anim) cloud_anim->Click();
}

void SubCharacter::HitCloud() {
    moneyapear::Instance->MoneyAppearsAtHit(MPG * static_cast<float>(Clone_Count), cloud_centre_, false);
    anim.click = false;
}

void SubCharacter::SetRod(int wand_level) {
    // Levels count on through the wands from 0. If a wand had 10 levels, level 23 would be row 2
    // and that row's level 4.
    const int row = wand_level / kLevelsPerWand;
    MPG = moneymanager::Menu2_Nodes.at(row).PerTouchAt(wand_level % kLevelsPerWand + 1);
    anim.ShowWand(row);
}

void SubCharacter::SetCloneCount(int count) {
    if (count <= 0) return;
    Clone_Count = count;
    anim.ShowClones(count);
}

void SubCharacter::StartFever() {
    anim.StartFever();
    if (cloud_anim) cloud_anim->StartFever();
}
