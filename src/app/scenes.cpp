/*
 * Says what each scene is made of. DefineScenes adds no component itself: under each scene's name
 * it gives the stage a function that fills the Scene passed to it. The first scene and the logo
 * scene hold one component each, while the game scene has a whole list, kept in ComposeGameScene.
 */
#include "app/scenes.h"

#include "achievements/ability_manager.h"
#include "achievements/ability_ui.h"
#include "bonusgames/bank/bank.h"
#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/minigames/minigame_manager.h"
#include "bonusgames/offerwall/brightmoor_manager.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/moneymanager.h"
#include "engine/stage.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/tutorial_manager.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/moneyapear.h"
#include "playfield/number_ui.h"
#include "playfield/support_obj_manager.h"
#include "shell/first_scene.h"
#include "shell/game_manager.h"
#include "shell/ingame_message_ui.h"
#include "shell/logo_scene.h"
#include "shell/play_info_manager.h"
#include "shell/scene_names.h"
#include "shell/sound_manager.h"
#include "shell/ticker_manager.h"
#include "social/nuvra_ui.h"

// Components load and run in this order: what holds state comes before what shows it.
void ComposeGameScene(Scene& scene) {
    scene.Add<SoundManager>();
    scene.Add<moneymanager>();
    scene.Add<AbilityManager>();
    scene.Add<PlayInfoManager>();
    scene.Add<Builder>();
    scene.Add<SupportObjManager>();
    scene.Add<moneyapear>();
    scene.Add<charactercontrol>();
    scene.Add<NumberUI>();
    scene.Add<TickerManager>();
    scene.Add<IngameMessageUI>();
    scene.Add<BingoManager>();
    scene.Add<RulletPointManager>();
    scene.Add<MinigameManager>();
    // Bank::Load copies `ingameUI::Instance`, although ingameUI is added after it. That pointer
    // must therefore be set before the Bank loads, and not in ingameUI's own Load.
    scene.Add<Bank>();
    scene.Add<AbilityUI>();
    scene.Add<ingameUI>();
    scene.Add<NuvraUI>();
    scene.Add<TutorialManager>();
    scene.Add<GameManager>();
    // This one is persistent and outlives the scene, so it may be there already when the game
    // scene is composed again. The check keeps a second from being added.
    if (!BrightmoorManager::Instance) Stage::AddPersistent<BrightmoorManager>();
}

void DefineScenes(Stage& stage) {
    stage.DefineScene(std::string(kFirstScene), [](Scene& scene) { scene.Add<FirstScene>(); });
    stage.DefineScene(std::string(kLogoScene), [](Scene& scene) { scene.Add<LogoScene>(); });
    stage.DefineScene(std::string(kGameScene), ComposeGameScene);
}
