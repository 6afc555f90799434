/*
 * Builds the side panel's widgets once from the loaded catalogue and afterwards only switches
 * them: ShowPage sets which icons are active, ShowProgress their colours and the count. Both take
 * an icon's index for its entry's index, so AbilityIcons must keep the catalogue's order.
 */
#include "achievements/achievement_panel.h"

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "shell/theme.h"

namespace {

constexpr Color kLockedIcon{0.2f, 0.2f, 0.2f, 0.5f};

/// A page is a tier, five icons by five.
Rect IconRect(std::size_t index) {
    constexpr std::size_t kColumns = 5;
    constexpr float kPitch = 88;
    // Index 7 falls in row 1, column 2, which gives x = 20 + 88 × 2 = 196 and y = 375 + 88 × 1 =
    // 463. The pitch leaves a gap of 5 between icons of 83.
    const std::size_t place = index % AbilityManager::kTierSize;
    const std::size_t row = place / kColumns, column = place % kColumns;
    return {20 + kPitch * static_cast<float>(column), 375 + kPitch * static_cast<float>(row), 83, 83};
}

}  // namespace

// The label takes the button as its parent, so button must stay declared, and thereby built,
// before it.
AchievementPanel::DrawButton::DrawButton(Node& parent, int tier, std::string_view metal)
    : button(parent, {20 + 110 * static_cast<float>(tier), 828, 105, 152},
             FaceOf(fmt::format("UI/Ability/draw_{}", metal))),
      label(button, {0, 88, 105, 54}, "", kCaption.Sized(19)) {}

AchievementPanel::AchievementPanel()
    : frame(SidePanel::kAchievements),
      BG(frame.Content(), {0, 280, 470, 720}, "UI/Ability/panel"),
      title(frame.Content(), {100, 290, 270, 38}, "업적", kCaption.Sized(30)),
      CompleteRate(frame.Content(), {100, 326, 270, 30}, "", kCaption.Sized(22).Colored(kGold)),
      PrevPage(frame.Content(), {18, 298, 78, 52}, FaceOf("UI/prev")),
      NextPage(frame.Content(), {376, 298, 78, 52}, FaceOf("UI/next")),
      SlotBronze(frame.Content(), 0, "bronze"),
      SlotSilver(frame.Content(), 1, "silver"),
      SlotGold(frame.Content(), 2, "gold"),
      SlotPlatinum(frame.Content(), 3, "platinum") {
    for (const auto& ability : AbilityManager::Abilitys) {
        const ButtonFace face{.normal = ability->Icon, .sound = kButtonSound};
        // size() is read before the new icon joins, so it is that icon's own index.
        AbilityIcons.emplace_back(frame.Content(), IconRect(AbilityIcons.size()), face);
    }
}

void AchievementPanel::ShowPage(int page) {
    for (std::size_t index = 0; index < AbilityIcons.size(); ++index) {
        AbilityIcons[index].active = static_cast<int>(index / AbilityManager::kTierSize) + 1 == page;
    }
}

void AchievementPanel::ShowProgress() {
    CompleteRate.text = fmt::format("{}/{}", AbilityManager::GetCompleteCount(), AbilityIcons.size());
    for (std::size_t index = 0; index < AbilityIcons.size(); ++index) {
        AbilityIcons[index].color = AbilityManager::IsComplete(index) ? ScreenPicture::kNeutral : kLockedIcon;
    }
}
