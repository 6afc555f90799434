/*
 * Makes the messenger's calls from within a running game and checks the limits, files and lists
 * behind them. The calls go through Answer, which turns their two callbacks into one status text
 * and lets frames run until one of them has fired. Days pass by setting the player's clock, so a
 * limit can be tried just before and just after it ends.
 */
#include "engine/clock.h"
#include "engine/crypto.h"
#include "services/services.h"
#include "support/game_test.h"

namespace {

class LocalMessengerTest : public GameTest {
protected:
    void SetUp() override {
        player_ = &Launch();
        player_->Start();
    }

    /// The status with which the call is answered; "ok" when it completes.
    template <class Call, class... Arguments>
    std::string Answer(Call call, Arguments... arguments) {
        std::string answer;
        // The last two arguments are the callbacks for success and for failure. Both hold a
        // reference to the local answer, so this method must not return before one of them has
        // run.
        std::invoke(
            call, Services::messenger, arguments..., [&] { answer = "ok"; },
            [&](const std::string& status, const auto&) { answer = status; });
        // A callback that fires within the call itself would already have filled the answer.
        EXPECT_EQ(answer, "") << "answers come on a later frame";
        player_->WaitUntil([&] { return !answer.empty(); });
        return answer;
    }

    std::string Gift(const char* id) { return Answer(&Messenger::SendGameMessage, Messenger::GameMessage{id}); }
    std::string Invite(const std::string& id) { return Answer(&Messenger::SendInvitation, Messenger::Invitation{id}); }
    void PassDays(double days) { player_->SetClock(Clock::Now().AddDays(days)); }

    Player* player_ = nullptr;
};

TEST_F(LocalMessengerTest, AFriendTakesOneGiftADayUnlessTheyBlockMessages) {
    EXPECT_EQ(Gift("2000000001"), "ok");
    PassDays(0.9);
    EXPECT_EQ(Gift("2000000001"), "-31");
    // 0.9 and 0.1 make one full day since the first gift; the refused one in between has not
    // started the day anew.
    PassDays(0.1);
    EXPECT_EQ(Gift("2000000001"), "ok");
    EXPECT_EQ(Gift("2000000005"), "-16");
}

TEST_F(LocalMessengerTest, InvitationsAreLimitedByDayAndByFriend) {
    std::map<std::string, int> answers;
    for (const auto& person : Messenger::friends.invitable) ++answers[Invite(person->userId)];
    // The counts add up to 33 friends, each invited once on the same day, of whom 30 are accepted.
    EXPECT_EQ(answers, (std::map<std::string, int>{{"ok", 30}, {"-14", 1}, {"-16", 1}, {"-32", 1}}));

    PassDays(30);
    // The same friend is still refused after 30 days and accepted after 31.
    EXPECT_EQ(Invite("3000000001"), "-31");
    PassDays(1);
    EXPECT_EQ(Invite("3000000001"), "ok");
}

TEST_F(LocalMessengerTest, TenStoriesADayAreKeptAsFiles) {
    const std::string picture = data_folder.Path() + "/picture.png";
    Files::Write(picture, "pixels");
    for (int i = 0; i < 10; ++i) EXPECT_EQ(Answer(&Messenger::PostStory, "글", picture), "ok");
    EXPECT_EQ(Answer(&Messenger::PostStory, "글", picture), "-20");

    player_->SetClock(At("2026-03-03 00:00:00"));
    EXPECT_EQ(Answer(&Messenger::PostStory, "글", picture), "ok");
    // The name carries the date and time to which the clock was set above.
    EXPECT_EQ(Files::Read(data_folder.Path() + "/messenger/account-1000000001/stories/20260303-000000-1.png"),
              "pixels");
}

TEST_F(LocalMessengerTest, AGiftCanBeAcceptedOnce) {
    EXPECT_EQ(Answer(&Messenger::AcceptGameMessage, "gift-2"), "ok");
    EXPECT_NE(Answer(&Messenger::AcceptGameMessage, "gift-2"), "ok");
    EXPECT_EQ(Answer(&Messenger::LoadGameMessages), "ok");
    // The list is loaded again first, so the count is that of the messenger after the gift was
    // taken.
    EXPECT_EQ(Messenger::game_messages.size(), 2U);
}

TEST_F(LocalMessengerTest, FriendsComeWithBase64PublicDataAndAPictureThatLoadsOffline) {
    const auto best = Messenger::game_friends.FindLeaderboardFriend(Messenger::leaderboards.ScoreBoard.at(0).userId);
    EXPECT_EQ(best->publicData, Base64Encode("54|61"));

    std::optional<HttpResponse> picture;
    Services::pictures->Send(HttpRequest::Get(best->profileImageUrl), [&](HttpResponse got) { picture = got; });
    player_->WaitUntil([&] { return picture.has_value(); });
    EXPECT_TRUE(Image::Decode(picture->body));
}

}  // namespace
