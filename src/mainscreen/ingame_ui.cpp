/*
 * Runs the game screen: it ties the controller to the rest of the scene, advances it each frame
 * and draws its layers from the page up to the confirmation. The constructor makes only what the
 * controller owns. Load fetches the other objects, which the later methods use without a null
 * check, so it has to run before them. mState selects the page, and OnGui decides whether that
 * page takes input.
 */
#include "mainscreen/ingame_ui.h"

#include "achievements/ability_ui.h"
#include "bonusgames/bank/bank.h"
#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/minigames/minigame_manager.h"
#include "bonusgames/roulette/bonus_flash.h"
#include "bonusgames/roulette/roulette_board.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/moneymanager.h"
#include "engine/clock.h"
#include "engine/input.h"
#include "mainscreen/hud.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "shell/ingame_message_ui.h"
#include "shell/theme.h"
#include "social/nuvra_ui.h"

namespace {

constexpr Rect kWalletAmount{64, 56, 374, 42};
constexpr Rect kIncomeAmount{22, 98, 414, 19};
const Picture kTabsShade{"UI/tabs_shade"};

}  // namespace

ingameUI::ingameUI()
    : hud(std::make_unique<Hud>()),
      Rullet_Base(std::make_unique<RouletteBoard>()),
      RulletRebirth_Base(std::make_unique<RebirthBoard>()),
      Rullet_TotalMoney_Bonus(std::make_unique<BonusFlash>(kWalletAmount)),
      Rullet_MPS_Bonus(std::make_unique<BonusFlash>(kIncomeAmount)) {}

ingameUI::~ingameUI() {
    // A logout leaves from the options page, which has stopped the time.
    Time::SetScale(1);
}

// Copies each Instance pointer as it stands at this moment, so those objects must already exist;
// one created later would not be picked up.
void ingameUI::Load() {
    Character = charactercontrol::Instance;
    bank = Bank::Instance;
    ability = AbilityUI::Instance;
    builder = Builder::Instance;
    message = IngameMessageUI::Instance;
    nuvra = NuvraUI::Instance;
    bingo = BingoManager::Instance;
    minigame = MinigameManager::Instance;
    rulletpoint = RulletPointManager::Instance;

    // Stores the value already in force, for the sake of applying it: SetLowQualityMode goes on to
    // ShowLowQualityMode, which sets the HUD label and uses Character. It therefore has to follow
    // the assignments above.
    SetLowQualityMode(IsLowQualityMode());
    LoadDataFromFile();
}

void ingameUI::Start() {
    StartRoutine(WaitForRulletToday());
    AbilityManager::OnBuyItem();
    AbilityManager::OnBuyMenu2(moneymanager::GetMaxItem2());
}

void ingameUI::Update() {
    // A touch dismisses the gift box's status, but not while its request is out or the ability
    // panel is open.
    if (Input::Pressed() && !IsGiftBoxWaiting() && !ability->isOnUI()) Option_Restore_Message.clear();
    if (BuyCharLevel_timer < 1) BuyCharLevel_timer += Time::Delta();
    UpdateIdleMode();
    UpdateHud();
    // Runs after UpdateHud, whose buttons may just have changed mState, so it already sees the new
    // page.
    UpdatePage();
}

void ingameUI::OnGui() {
    const gui::Depth page_depth(depth::kPage);
    {
        // While one of these is up, the page below is still drawn but takes no input. A
        // Rullet_RodLevelup_val of -1 means that the wand chooser is closed.
        const bool is_covered = Rullet_RodLevelup_val != -1 || isPointRullet_CharLevelup || isOnPopup() ||
                                isOnJamusePopup() || !Option_Restore_Message.empty();
        // Holds until the end of this block, so the choosers and popups drawn after it stay
        // usable.
        const gui::Enabled page_input(!is_covered);
        GUI_Fever();
        // Bingo comes before a minigame, and a minigame before the page; just one of the three is
        // drawn in a pass.
        if (bingo->isOnUI()) {
            const gui::Depth over_pages(depth::kOverPage);
            bingo->DrawGUI();
        } else if (minigame->isOnUI()) {
            minigame->DrawGUI();
        } else {
            GUI_Page();
        }
    }
    {
        const gui::Depth over_pages(depth::kOverPage);
        GUI_Choosers();
    }
    if (isOnPopup()) GUI_Exit();
    if (isOnJamusePopup()) GUI_UseJam();
}

// States without a case, such as None and the Rullet, RulletVIP and RulletPoint tabs, draw nothing
// here.
void ingameUI::GUI_Page() {
    switch (mState) {
        case MenuState::Menu1: return GUI_Menu1();
        case MenuState::Menu2_Sub: return GUI_Menu2_Sub();
        case MenuState::Menu2: return GUI_Menu2();
        case MenuState::Menu3: return GUI_Menu3();
        case MenuState::Menu4: return GUI_Options();
        case MenuState::PlayInfo: return GUI_PlayInfo();
        case MenuState::RulletToday: return GUI_Rullet_Today();
        // A fever has no page of its own and only darkens the bar and the side tabs.
        case MenuState::Fever: return GUI_MenuBlackout();
        case MenuState::Skin: return GUI_Skin();
        case MenuState::OfferWall: return GUI_OfferWall();
        case MenuState::OfferWall_Brightmoor: return GUI_OfferWall_Brightmoor();
        case MenuState::VIP: return GUI_VIP();
        case MenuState::GiftBox: return GUI_GiftBox();
        case MenuState::DailyGift: return GUI_DailyGift();
        case MenuState::DailyMission: return GUI_DailyMission();
        case MenuState::Rate: return GUI_Rate();
        case MenuState::Rebirth: return GUI_Rebirth();
        default: return;
    }
}

void ingameUI::GUI_MenuBlackout() const {
    Shade(Hud::kBar);
    // Asks the bank for x at every draw, so the shade follows its sliding position.
    gui::Texture({bank->SlideX(), 135, 60, 850}, kTabsShade, kWhite.WithAlpha(0.5f));
}
