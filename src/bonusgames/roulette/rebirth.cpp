// Rebirth: one spin of the richest wheel, and then the game starts over.

#include <fmt/core.h>

#include "achievements/ability_manager.h"
#include "bonusgames/roulette/prize_tables.h"
#include "bonusgames/roulette/roulette_board.h"
#include "economy/moneymanager.h"
#include "engine/random.h"
#include "engine/stage.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/play_info_manager.h"
#include "shell/scene_names.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

/// Resets every play record, but for what a player takes into the next life. The economy's own reset spares the
/// daily mission.
void StartOver() {
    const std::string gems = moneymanager::GetJam();
    const std::string wing_gems = PlayInfoManager::RulletPoint;
    const std::string passes = PlayInfoManager::Minigame_Pass;
    const int auto_use_level = charactercontrol::GetAutoUseLevel();
    const int auto_recover_level = charactercontrol::GetAutoRecoverLevel();

    moneymanager::SetZero();
    AbilityManager::SetZero();
    SupportObjManager::SetZero();
    Builder::SetZero();
    PlayInfoManager::SetZero();
    RankWarInfoManager::SetZero();
    charactercontrol::SetZero();

    moneymanager::Jam = gems;
    PlayInfoManager::RulletPoint = wing_gems;
    PlayInfoManager::Minigame_Pass = passes;
    charactercontrol::SetAutoLevelOnRebirth(auto_use_level, auto_recover_level);
}

/// The part of the prize that the reset would have taken away again.
void RebirthProcess(const RebirthPrize& prize) {
    if (prize.sub_character) charactercontrol::Instance->BuySubRod(*prize.sub_character);
}

}  // namespace

Routine ingameUI::RulletRebirthResult() {
    // This stays set until the scene is loaded again, so nothing can close the board or the last dialog.
    isrullet_on = true;
    const Slot<RebirthPrize> slot = SlotFor(kRebirthSlots, static_cast<float>(Random::Below(100)));
    co_await RulletRebirth_Base->RulletRebirth_Spinner.Spin(slot.angle);

    const RebirthPrize& prize = slot.prize;
    moneymanager::AddJam(std::to_string(prize.gems));
    PlayInfoManager::AddWingGems(std::to_string(prize.wing_gems));
    StartOver();
    RebirthProcess(prize);

    NuvraUI::UpdateSaveData(true);
    fevergauge = 0;
    SaveData();
    SetJamUsePopup([] { Stage::LoadScene(kGameScene); }, "",
                   fmt::format("{}\n확인을 누르면 게임을 처음부터 다시 시작합니다.", prize.text), false);
}
