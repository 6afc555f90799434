/*
 * Answers questions about the running game for the tests: whether its amounts are well formed,
 * whether the play field is free, and which named places the player is in. The places are
 * predicates, gathered once and evaluated against the live managers at each call. Many of them go
 * through Screen and so need the game scene, whereas the other two checks cope without it.
 */
#include "robustness/inspection.h"

#include <fmt/core.h>

#include "achievements/ability_ui.h"
#include "bonusgames/bank/bank.h"
#include "bonusgames/bingo/bingo_manager.h"
#include "bonusgames/minigames/minigame_manager.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/moneymanager.h"
#include "engine/text.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "playtest/player.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"

namespace {

// "0" and "120" pass, while "007" and "-1" do not.
void ExpectNormal(const std::string& digits) {
    if (!IsDigits(digits) || (digits.starts_with('0') && digits != "0")) {
        // Shows at most forty characters, since a damaged count can be of any length.
        throw PlayFailure(fmt::format("the count \"{:.40}\" is not in normal form", digits));
    }
}

void ExpectNormal(Money amount) {
    // The digits held must match the stated length: all of them up to kKeptDigits, and exactly
    // kKeptDigits beyond that. Too many are as wrong as too few.
    const bool has_its_digits = std::ssize(amount.number()) == std::min(amount.length(), Money::kKeptDigits);
    if (!has_its_digits || amount.length() > Money::kMaxLength) {
        throw PlayFailure(fmt::format("the amount {},{} is not in normal form", amount.number(), amount.length()));
    }
}

// Must not be called while there is no game scene, as the instance is then null.
ingameUI& Screen() {
    return *ingameUI::Instance;
}

void AddPages(std::vector<Place>& places) {
    using enum ingameUI::MenuState;
    constexpr std::pair<const char*, ingameUI::MenuState> kPages[] = {
        {"potion shop", Menu1},    {"character cards", Menu2_Sub},
        {"wand shop", Menu2},      {"gem shop", Menu3},
        {"options", Menu4},        {"statistics", PlayInfo},
        {"fever", Fever},          {"skins", Skin},
        {"free gems", OfferWall},  {"VIP room", VIP},
        {"daily gift", DailyGift}, {"daily mission", DailyMission},
    };
    // The predicate outlives this function and its table, so it copies the row. A reference to it
    // would dangle.
    for (const auto& page : kPages) places.push_back({page.first, [page] { return Screen().mState == page.second; }});

    constexpr std::pair<const char*, ingameUI::MenuState> kWheels[] = {
        {"spin", Rullet},
        {"VIP spin", RulletVIP},
        {"wing-gem spin", RulletPoint},
        {"attendance spin", RulletToday},
        {"rebirth spin", Rebirth},
    };
    for (const auto& wheel : kWheels) {
        // The state alone is not enough: the wheel must also be switched on.
        places.push_back({wheel.first, [wheel] { return Screen().mState == wheel.second && Screen().isrullet_on; }});
    }
}

void AddSocialTabs(std::vector<Place>& places) {
    using enum NuvraUI::State;
    constexpr std::pair<const char*, NuvraUI::State> kTabs[] = {
        {"friend ranking", Rank},  {"invitations", Friend},   {"mail", Mail},
        {"rich list", RankTotal},  {"donations", RankDonate}, {"hourly war", RankWar},
        {"team war", RankWarTeam},
    };
    for (const auto& tab : kTabs) places.push_back({tab.first, [tab] { return Screen().nuvra->mState == tab.second; }});
}

void AddMinigames(std::vector<Place>& places) {
    // Takes BaseBall for the last minigame and leaves out the value 0. A minigame added after
    // BaseBall would get no place until this bound is moved.
    for (int number = 1; number <= static_cast<int>(MinigameManager::MinigameState::BaseBall); ++number) {
        places.push_back({fmt::format("run of minigame {}", number), [number] {
                              const MinigameManager& games = *Screen().minigame;
                              return games.isMinigameProcess && static_cast<int>(games.mState) == number;
                          }});
    }
}

}  // namespace

void ExpectNormalAmounts() {
    // Without the game scene nothing is checked, which lets callers run this after any input.
    if (!ingameUI::Instance) return;

    // Some of these are calls, so amounts that are worked out on demand are checked along with the
    // stored ones.
    for (const Money amount :
         {moneymanager::total_money, moneymanager::money_per_sec, moneymanager::money_per_get,
          moneymanager::GetNowMPS(), moneymanager::bank_money, moneymanager::bank_max_money, moneymanager::DonateMoney,
          Builder::build_price, Builder::build_price_100, charactercontrol::GetTotalMPG(),
          SupportObjManager::TotalMoney_bySupport, RankWarInfoManager::Today_GetMoney}) {
        ExpectNormal(amount);
    }
    // These counts are strings of digits and not Money, so they have a check of their own. The
    // pointers spare copying them after each input.
    for (const std::string* count : {&moneymanager::Jam, &PlayInfoManager::UseJamCount, &PlayInfoManager::RulletPoint,
                                     &PlayInfoManager::RulletPoint_TodayLeftCount, &PlayInfoManager::Minigame_Pass}) {
        ExpectNormal(*count);
    }
}

bool IsPlayFieldFree() {
    const ingameUI* ui = ingameUI::Instance;
    // The null check has to come first, as everything after it reads through the pointer.
    return ui && ui->nuvra->enabled && !ui->isOnMenu() && !ui->isOnJamusePopup() && !ui->IsRulletBusy();
}

const std::vector<Place>& Places() {
    // Built on the first call and unchanged from then on. random_play.cpp counts visits by
    // position in this list, so the order must stay fixed while the program runs.
    static const std::vector<Place> places = [] {
        // Several places can hold at once, but not the deposit and the stocks: a rate above 0 with
        // money in the bank is a deposit, one below 0 is stocks whatever the bank holds, and 0 is
        // neither. A wand value of -1 and a receive time of DateTime::Min() stand for nothing
        // pending.
        std::vector<Place> all{
            {"tutorial", [] { return !moneymanager::PassTutorial; }},
            {"building panel", [] { return Screen().builder->isOnUI(); }},
            {"bank panel", [] { return Screen().bank->isOnUI(); }},
            {"bank deposit", [] { return !moneymanager::bank_money.IsZero() && moneymanager::GetInterestRate() > 0; }},
            {"stocks", [] { return moneymanager::GetInterestRate() < 0; }},
            {"achievement panel", [] { return Screen().ability->isShow; }},
            {"achievement earned", [] { return Screen().ability->isnewAbility; }},
            {"treasure draw", [] { return static_cast<bool>(Screen().ability->SlotImg); }},
            {"wing gems", [] { return Screen().rulletpoint->IsOnObject(); }},
            {"bingo result", [] { return Screen().bingo->isOnUI(); }},
            {"wand chooser", [] { return Screen().Rullet_RodLevelup_val != -1; }},
            {"level chooser", [] { return Screen().isPointRullet_CharLevelup; }},
            {"clone chooser", [] { return Screen().isVIPRullet_CharAddClone; }},
            {"cat's errand", [] { return charactercontrol::ItemReceive_Time != DateTime::Min(); }},
            {"nickname", [] { return Screen().Popup_Message == ingameUI::Popup_str_SetNickname; }},
            {"logout", [] { return Screen().Popup_Message == ingameUI::Popup_str_Logout_Wait; }},
            {"account deletion", [] { return Screen().Popup_Message == ingameUI::Popup_str_DeleteData; }},
        };
        AddPages(all);
        AddSocialTabs(all);
        AddMinigames(all);
        return all;
    }();
    return places;
}
