/*
 * Runs the bingo round: hits are counted until a pair of balls appears, a catch marks the card,
 * and a finished card pays out and gives way to a new one. Play installs a card and chooses the
 * pair to come, so a pair belongs to the card in play. Update moves between waiting and showing
 * the balls. The scored card is kept apart, because the result screen opens when the new card is
 * already in play.
 */
#include "bonusgames/bingo/bingo_manager.h"

#include "achievements/ability_ui.h"
#include "bonusgames/minigames/minigame_manager.h"
#include "bonusgames/roulette/prize_payout.h"
#include "bonusgames/rullet_point_manager.h"
#include "economy/counter.h"
#include "economy/moneymanager.h"
#include "engine/log.h"
#include "engine/random.h"
#include "mainscreen/ingame_ui.h"
#include "shell/ingame_message_ui.h"
#include "social/nuvra_ui.h"

namespace {

constexpr int kFewestHits = 75;
constexpr int kMostHits = 124;
constexpr float kBallSeconds = 5;
constexpr std::string_view kLuckyNumberGems = "2";
constexpr int kLinesForClone = 6;

// Removing the number keeps a second draw from repeating the first. The list must not be empty.
int TakeAny(std::vector<int>& numbers) {
    const auto drawn = numbers.begin() + Random::Below(static_cast<int>(numbers.size()));
    const int number = *drawn;
    numbers.erase(drawn);
    return number;
}

}  // namespace

BingoManager::BingoManager()
    : balls_({.reach = 75, .plus = "Bingo/plus"}),
      AppearObject(balls_.Upper(), "Bingo/ball_upper"),
      AppearObject2(balls_.Lower(), "Bingo/ball_lower") {}

void BingoManager::Update() {
    card_view_.Update();
    if (balls_.Update()) {
        MarkCaughtBalls();
    } else if (!balls_.IsShown()) {
        // There is no card until Init or LoadData has run, and the steps that follow read it
        // without a check.
        if (card_ && touch_conter >= appear_toucn_count) ShowBalls();
    } else if (balls_.Age() > kBallSeconds) {
        // A missed pair is replaced by a fresh choice, and the hits are counted from 0 again.
        SetNextAppear();
        balls_.Hide();
    } else {
        AppearObject.AppearObjectEffectSP.rotation = AppearObject2.AppearObjectEffectSP.rotation = 40 * balls_.Age();
    }
}

void BingoManager::OnTouch() {
    CountUp(touch_conter);
}

void BingoManager::LoadData(std::string_view data) {
    if (const std::optional<BingoCard> card = BingoCard::Parse(data)) return Play(*card);
    Log::Line("The saved bingo card is not valid; a new one starts.");
    Init();
}

std::string BingoManager::GetSaveData() {
    return Instance && Instance->card_ ? Instance->card_->ToString() : "";
}

void BingoManager::SetMenu(bool show) {
    isShow = show;
    if (show) IngameMessageUI::Instance->ClearUI();
}

void BingoManager::DrawGUI() {
    if (isShow && DrawBingoResult(scored_card_, Result_Label)) isShow = false;
}

void BingoManager::Play(const BingoCard& card) {
    card_ = card;
    card_view_.Show(card);
    SetNextAppear();
}

void BingoManager::SetNextAppear() {
    // A card in play has at most 19 marks, so at least 6 numbers are left for the two draws.
    std::vector<int> unmarked = card_->UnmarkedNumbers();
    next_appear_index = TakeAny(unmarked);
    next_appear_index2 = TakeAny(unmarked);
    touch_conter = 0;
    appear_toucn_count = Random::Between(kFewestHits, kMostHits);
}

void BingoManager::ShowBalls() {
    AppearObject.SetNumber(next_appear_index);
    AppearObject2.SetNumber(next_appear_index2);
    balls_.Show();
    MinigameManager::Sound_Shot.Play();
}

void BingoManager::MarkCaughtBalls() {
    BingoCard card = *card_;
    for (const int number_index : {next_appear_index, next_appear_index2}) {
        // With 19 marks the first ball finishes the card, and the second is neither marked nor
        // paid, even if it is lucky. With 18 marks both count.
        if (card.IsFinished()) break;
        card.Mark(number_index);
        if (IsLuckyNumber(number_index)) moneymanager::AddJam(kLuckyNumberGems);
    }
    RulletPointManager::DisappearSound.Play();

    if (card.IsFinished()) return SetReward(card);
    // Play lets the view gather the newly marked cells, so it must come before the celebration.
    Play(card);
    card_view_.CelebrateNewMarks();
}

void BingoManager::SetReward(const BingoCard& finished) {
    scored_card_ = finished;
    const int bingocount = finished.BingoCheck();
    const int gems = BingoGemsFor(bingocount);
    moneymanager::AddJam(std::to_string(gems));
    Result_Label = bingocount == 0
                       ? "빙고가 하나도 만들어지지않았습니다...\n새로운 빙고게임이 시작됩니다. 굿럭!"
                       : fmt::format("{} 빙고 완성 보상으로 잼 {}개를 지급합니다!\n새로운 빙고게임이 다시 시작됩니다.",
                                     bingocount, gems);
    if (bingocount >= kLinesForClone && CanGiveClone()) {
        ingameUI::Instance->SetPopup("6빙고 보상으로\n캐릭터 복제가 주어집니다!!");
        ingameUI::Instance->SetCharCloneBonus();
    }

    // The finished card is replaced before the save below, as Parse would refuse it on loading.
    Init();
    SetMenu(true);
    AbilityUI::NewAbilitySound.Play();
    NuvraUI::UpdateSaveData(true);
}
