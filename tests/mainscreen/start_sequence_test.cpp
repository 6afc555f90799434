/*
 * Follows what opens by itself after the start, for a new player and for a returning one. A new
 * player gets the notice after the tutorial, then the skin page, the greetings and at last the ad
 * request; a returning one gets notice and attendance check at once. Notices and ad requests are
 * counted by their log lines, pages by the menu state.
 */
#include <algorithm>
#include <vector>

#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/charactercontrol.h"
#include "social/nuvra_ui.h"
#include "support/game_test.h"

namespace {

using Page = ingameUI::MenuState;

constexpr std::string_view kNotice = "popup notice_main";
constexpr std::string_view kPopupAd = "no popup ad to show";
constexpr Vec2 kCloseButton{600, 197};

class StartSequence : public GameTest {};

TEST_F(StartSequence, GreetsANewPlayerWithOneOfferAtATimeAndTheAdLast) {
    Player& player = Launch();
    player.Start();
    player.Wait(1);
    EXPECT_EQ(Logged(kNotice), 0);

    player.Press("튜토리얼 끝내기");
    player.Wait(0.1);
    EXPECT_EQ(Logged(kNotice), 1);
    player.Press("닫기");
    EXPECT_EQ(Ui().mState, Page::Skin);
    // Closing the page without a choice must still save a skin, the money one.
    player.Tap(kCloseButton);
    player.Frame();
    EXPECT_EQ(Preferences::GetString(charactercontrol::SkinSaveKey), charactercontrol::Skinset_Money);

    // Each greeting opens only once the one before has been closed, and the ad waits for them all.
    std::vector<Page> pages;
    for (int greeting = 0; greeting < 20 && Logged(kPopupAd) == 0; ++greeting) {
        player.Wait(0.2);
        // A page can stay up for several rounds, so it is noted only when it differs from the last
        // one noted.
        if (Ui().mState != Page::None && (pages.empty() || pages.back() != Ui().mState)) pages.push_back(Ui().mState);
        // One answer a round, with named buttons tried first and the cross last. What opens next
        // is thus noted before it is closed.
        if (player.Sees("닫기")) {
            player.Press("닫기");
        } else if (player.Sees("야호!")) {
            player.Press("야호!");
        } else if (Ui().isOnPopup()) {
            player.Press("예");
        } else if (Ui().isOnMenu()) {
            EXPECT_FALSE(Ui().nuvra->enabled);
            player.Tap(kCloseButton);
        }
    }
    EXPECT_THAT(pages, testing::ElementsAre(Page::RulletToday, Page::DailyGift));
    EXPECT_EQ(Logged(kPopupAd), 1);
    EXPECT_FALSE(Ui().isOnMenu());
    EXPECT_TRUE(Ui().nuvra->enabled);
    EXPECT_EQ(Logged(kNotice), 1);
}

TEST_F(StartSequence, AReturningPlayerWithASkinMeetsTheAttendanceCheckAtOnce) {
    EarlierRun([](Player& first) { ReachPlayField(first); });
    Player& player = Launch();
    player.Start();
    player.Wait(0.1);
    EXPECT_EQ(Logged(kNotice), 1);
    EXPECT_NE(Ui().Rullet_DateCheck_Today, DateTime::Max());
    EXPECT_EQ(Ui().mState, Page::RulletToday);
}

}  // namespace
