/*
 * Drives the achievement screen: Update turns presses into changes of menu, page and selection,
 * and OnGui draws what the shared state then says. showing_ability decides whether a popup is up
 * and isnewAbility which of the two it is, so the handlers test them before acting. Load has to
 * run first, because it creates panel_ and sets UI, which the others use unchecked.
 */
#include "achievements/ability_ui.h"

#include <algorithm>

#include "achievements/achievement_panel.h"
#include "engine/input.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/moneyapear.h"

AbilityUI::AbilityUI() = default;
AbilityUI::~AbilityUI() = default;

void AbilityUI::Load() {
    constexpr std::size_t kPageSize = AbilityManager::kTierSize;
    UI = ingameUI::Instance;
    panel_ = std::make_unique<AchievementPanel>();
    // Rounds up, so a last page that is only partly filled still counts: at 25 to a page, 26
    // entries give (26 + 24) / 25 = 2.
    page_Max = static_cast<int>((AbilityManager::Abilitys.size() + kPageSize - 1) / kPageSize);
    SetPage(page);
}

void AbilityUI::Update() {
    if (UI->isOnJamusePopup()) return;

    PollDrawButtons();
    PollIcons();
    if (panel_->frame.TabTapped()) SetMenu(!isShow && !UI->isOnMenu());
    if (panel_->NextPage.isDown()) SetPage(page + 1);
    if (panel_->PrevPage.isDown()) SetPage(page - 1);
    panel_->frame.Slide(isShow);
}

void AbilityUI::OnGui() {
    if (SlotImg) DrawChest();
    if (!showing_ability) return;
    if (isnewAbility) {
        DrawAnnouncement();
    } else {
        DrawInfoView();
    }
}

void AbilityUI::SetMenu(bool show) {
    if (isnewAbility || SlotImg) return;
    moneyapear::Instance->ClearPlusMoney();
    if (!show && showing_ability) {
        showing_ability = nullptr;
        return;
    }

    isShow = show;
    if (show) {
        UpdateCompleteRate();
        SetSlotButtonLabel();
    }
}

void AbilityUI::SetPage(int shown_page) {
    page = std::clamp(shown_page, 1, page_Max);
    panel_->ShowPage(page);
}

void AbilityUI::UpdateCompleteRate() {
    panel_->ShowProgress();
}

void AbilityUI::SetSlotButtonLabel() {
    for (auto* slot : panel_->DrawButtons()) slot->label.text = "무료광고\n보물뽑기";
}

void AbilityUI::SetAbilityAlarm(Ability& ability) {
    if (showing_ability) {
        new_ability.push(&ability);
    } else {
        showing_ability = &ability;
        NewAbilitySound.Play();
    }
    isnewAbility = true;
    // Comes after the entry has its place, so an alarm raised from within this call finds
    // showing_ability set and queues behind it.
    AbilityManager::OnAbilityComplete();
    UpdateCompleteRate();
}

void AbilityUI::PollDrawButtons() {
    if (!isShow || SlotImg || showing_ability) return;
    for (int tier = 0; auto* slot : panel_->DrawButtons()) {
        if (slot->button.isDown()) return SetSlot(tier);
        ++tier;
    }
}

void AbilityUI::PollIcons() {
    // The exchange is tested last, so closenode survives while a draw or popup is up. The first
    // frame after that spends it and ignores the icons.
    if (SlotImg || UI->isOnPopup() || std::exchange(closenode, false)) return;
    if (!isShow || isnewAbility || !(Input::Pressed() || Input::Released())) return;
    for (std::size_t index = 0; index < panel_->AbilityIcons.size(); ++index) {
        if (panel_->AbilityIcons[index].isDown()) showing_ability = AbilityManager::Abilitys[index].get();
    }
}
