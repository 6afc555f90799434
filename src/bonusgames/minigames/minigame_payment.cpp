/*
 * Draws the four payments above the games and asks for the chosen one when a run is started.
 * OnStartButton wraps the game's start in BeginRun and passes it to the function for that payment,
 * which puts a question to the player or says what is lacking. Wing gems and passes are taken only
 * in the callback of that question, directly before the start, so a declined question costs
 * nothing.
 */
#include <fmt/core.h>

#include "bonusgames/minigames/minigame.h"
#include "bonusgames/minigames/minigame_manager.h"
#include "economy/moneymanager.h"
#include "mainscreen/checkout.h"
#include "mainscreen/ingame_ui.h"
#include "mainscreen/shop_parts.h"
#include "shell/play_info_manager.h"

namespace {

// The label, the check, the question and the charge all take the price from here.
constexpr int kWingGemPrice = 10;

const gui::ButtonStyle Start_Button_Rulletpoint = SilentButtonOf("Minigame/pay_wing_gem");
const gui::ButtonStyle Start_Button_Jam = SilentButtonOf("Minigame/pay_gem");
const gui::ButtonStyle kHundredGemsButton = SilentButtonOf("Minigame/pay_gems");
const gui::ButtonStyle Start_Button_Pass = SilentButtonOf("Minigame/pay_pass");
const Picture Start_Button_Check{"Minigame/pay_check"};

// Each of these asks for one kind of payment, or says why it can't be made. `begin` is called once it is taken.

using Begin = std::function<void()>;

void AskForWingGems(ingameUI& ui, int game, const Begin& begin) {
    const std::string price = std::to_string(kWingGemPrice);
    // Comes before the check of the wing gems, so a player short of both learns that the day's
    // plays are used up.
    if (PlayInfoManager::GetMinigameCount(game) == 0) {
        ui.SetPopup(fmt::format(
            "날개잼으로 플레이할 수 있는 기회를 전부 사용하였습니다.\n"
            "각 게임은 하루에 {}번만 날개잼으로 플레할 수 있으며, 날짜가 바뀌고 게임을 재실행하면 충전됩니다.",
            PlayInfoManager::Minigame_MaxCount));
        return;
    }
    if (!moneymanager::CompareStr(PlayInfoManager::RulletPoint, price)) return Refuse("날개잼이 부족합니다.");

    // Copies the game's number and `begin`, since the popup may call this after the function has
    // returned.
    const auto pay = [=] {
        PlayInfoManager::SpendWingGems(kWingGemPrice);
        PlayInfoManager::SubMinigameCount(game);
        begin();
    };
    ui.SetJamUsePopup(pay, price, price + "날개잼을 사용해 미니게임을 시작합니다. 사용된 날개잼은 복구할 수 없습니다.",
                      true);
}

void AskForGems(const std::string& price, const Begin& begin) {
    OfferForGems(price, begin, price + "잼을 사용해 미니게임을 시작합니다. 사용된 잼은 복구할 수 없습니다.");
}

void AskForPass(ingameUI& ui, const Begin& begin) {
    if (!moneymanager::CompareStr(PlayInfoManager::Minigame_Pass, "1")) {
        const auto go_shopping = [&ui] {
            // Closing comes first, as it also closes this screen and resets the payment. Nothing
            // is charged on this path.
            ui.SetMenuOff();
            ui.OpenMinigamePassShop();
        };
        ui.SetJamUsePopup(go_shopping, "", "미니게임 사용권이 부족합니다.\n구입하러 가시겠습니까?", true);
        return;
    }
    const auto pay = [begin] {
        PlayInfoManager::SpendPass();
        begin();
    };
    ui.SetJamUsePopup(pay, "1", "미니게임 사용권 1개를 사용해 미니게임을 시작합니다.", true);
}

}  // namespace

void MinigameManager::DrawStartButton() {
    gui::Label({0, 10, 640, 60}, "지불할 아이템을 선택해주세요.\n아이템에 따라 보상이 달라집니다!",
               Minigame::kText.Sized(18));

    const auto choice = [this](float x, MinigamePayment payment, const gui::ButtonStyle& button,
                               std::string_view label) {
        // The button stands first in the condition so that it is still drawn during a run; only
        // its press is ignored then.
        if (gui::Button({x, 70, 110, 110}, "", button) && !isMinigameProcess) {
            // exchange returns the previous payment, so the table is rebuilt only on a change:
            // Pass after WingGems rebuilds it, Pass once more just plays the sound.
            if (std::exchange(GameState, payment) != payment) SetRewardInfoLabel();
            Sound_Button.Play();
        }
        gui::Label({x - 21, 167, 152, 40}, label, Minigame::kText.Sized(22).Unwrapped());
        if (GameState == payment) gui::Texture({x + 22, 70, 66, 47}, Start_Button_Check);
    };
    choice(25, MinigamePayment::WingGems, Start_Button_Rulletpoint,
           fmt::format("{}날개잼({}/{})", kWingGemPrice, PlayInfoManager::GetMinigameCount(static_cast<int>(mState)),
                       PlayInfoManager::Minigame_MaxCount));
    choice(185, MinigamePayment::TwentyGems, Start_Button_Jam, "20잼");
    choice(345, MinigamePayment::HundredGems, kHundredGemsButton, "100잼");
    choice(505, MinigamePayment::Pass, Start_Button_Pass, fmt::format("이용권({}개)", PlayInfoManager::Minigame_Pass));
}

void MinigameManager::OnStartButton(StartMinigameDelegate start) {
    if (UI->mState != ingameUI::MenuState::None || isMinigameProcess) return;

    // Owns the start callback, which has to last until the player answers the popup.
    const Begin begin = [this, start = std::move(start)] { BeginRun(start); };
    switch (GameState) {
        case MinigamePayment::None: UI->SetPopup("메뉴 상단의 배당 잼을 선택해주세요."); break;
        case MinigamePayment::WingGems: AskForWingGems(*UI, static_cast<int>(mState), begin); break;
        case MinigamePayment::TwentyGems: AskForGems("20", begin); break;
        case MinigamePayment::HundredGems: AskForGems("100", begin); break;
        case MinigamePayment::Pass: AskForPass(*UI, begin); break;
    }
}
