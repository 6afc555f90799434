/*
 * Builds the celebration notice for overtaking a friend and runs it as one state of the social
 * screen. SetOutrunUI opens and closes it; opening sets mState to State::Outrun and fills in the
 * name, picture and rank from OutrunFriend. UpdateOutrun then reads the two buttons: OK leaves the
 * state and counts the event, while Post hands over to the story post and keeps the state. The
 * leaderboard callbacks forget the friend once a board has loaded.
 */
#include "social/outrun_notice.h"

#include "achievements/ability_manager.h"
#include "engine/clock.h"
#include "engine/log.h"
#include "mainscreen/hud.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/moneyapear.h"
#include "services/services.h"
#include "shell/ingame_message_ui.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_rows.h"

OutrunNotice::OutrunNotice()
    : Node(Node::Overlay(), {.depth = depth::kRouletteBoard, .active = false}),
      shade(*this, kScreen, BlackBG),
      panel(*this, {60, 360, 520, 570}, kPanel),
      rays(*this, "Bingo/sparkle", {.position = {320, 468}}),
      crown(*this, "UI/vip_crown", {.position = {320, 468}}),
      OutrunEffect_SubTitle(*this, {85, 540, 470, 44}, "", kRowText.Aligned(kCentre)),
      OutrunEffect_Friend_Pic(*this, {}, {.position = {200, 593}, .size = Vec2{130, 130}, .pivot = kTopLeft}),
      OutrunEffect_Friend_name(*this, {345, 633, 215, 50}, "", kRowText),
      OutrunEffect_Post(*this, {151, 750, 338, 64}, "UI/post", "누브라스토리에 자랑하기", {64, 0, 264, 58}),
      OutrunEffect_OK(*this, {234, 830, 172, 72}, "UI/button_green", "확인") {
    shade.tint = kWhite.WithAlpha(0.5f);
}

void NuvraUI::SetOutrunUI(bool show) {
    OutrunNotice& notice = *OutrunEffect_Base;
    moneyapear::Instance->ClearPlusMoney();
    if (show) {
        UI->SetMenuOff();
        UI->message->ClearUI();
        mState = State::Outrun;
    }
    notice.active = show;
    // The HUD hides its counters by itself.
    UI->hud->SkinButton.active = !show;
    // Closing ends here, and so does opening without a noted friend or a user id, because the
    // lines below dereference OutrunFriend.
    if (!show || !OutrunFriend || Messenger::user_info.user_id.empty()) return;

    const std::string name = ShownName(OutrunFriend->nickname);
    // The index counts from zero, so index 2 is announced as 3등.
    const int rank = Messenger::leaderboards.ScoreIndexOf(OutrunFriend->userId) + 1;
    notice.OutrunEffect_Friend_name.text = name;
    notice.OutrunEffect_Friend_Pic.picture = OutrunFriend->profileImage;
    notice.OutrunEffect_SubTitle.text = fmt::format("{} 님을 제치고 {}등 달성!", name, rank);
}

void NuvraUI::UpdateOutrun() {
    // The Back key brings this button back, but leaves the notice.
    UI->hud->SkinButton.active = false;
    if (OutrunEffect_Base->OutrunEffect_OK.isDown()) {
        // SetOutrunUI(false) does not touch mState, so the state has to be left here.
        mState = State::None;
        Time::SetScale(1);
        CountUp(PlayInfoManager::OutrunCount);
        AbilityManager::OnFriendOutrun();
        SetOutrunUI(false);
    } else if (OutrunEffect_Base->OutrunEffect_Post.isDown()) {
        UI->PostStory();
    }
}

void NuvraUI::loadLeaderboardComplete() {
    Messenger::leaderboards.printToConsole();
    OutrunFriend.reset();
}

// Asks again with the same two callbacks, so a retry ends in one of them as well.
void NuvraUI::onLoadLeaderboardError(const std::string& status, const std::string& message) {
    Log::Write("onLoadLeaderboardError : {} , {}", status, message);
    Services::messenger->LoadLeaderboard(NuvraLeaderboards::kBuildKey,
                                         WhileAlive(std::bind_front(&NuvraUI::loadLeaderboardComplete, this)),
                                         WhileAlive(std::bind_front(&NuvraUI::onLoadLeaderboardError, this)));
}
