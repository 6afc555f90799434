// States that the random player once could not leave.

#include "services/services.h"
#include "support/game_test.h"

namespace {

using DeadEnd = GameTest;

// The first silence swallows one call, the second has no count. A logout saves first, and when no
// answer comes it must end in a message instead of waiting on.
TEST_F(DeadEnd, ASilentMessengerHoldsUpNeitherTheStartNorALogout) {
    Player& player = Launch();
    LocalMessenger& messenger = player.StandIns().messenger;
    messenger.Silence(MessengerCall::LoadGameFriends, 1);
    ReachPlayField(player);

    messenger.Silence(MessengerCall::UpdateUser);
    player.Press("설정");
    player.Press("로그아웃");
    player.Press("예");
    player.Until("저장에 실패하였습니다.");
}

// No later time exists than the maximum, so a logout that waited for the clock to move on would
// hang.
TEST_F(DeadEnd, ALogoutEndsThoughTheClockStandsStill) {
    Player& player = LaunchPlaying();
    player.SetClock(DateTime::Max());
    player.Press("설정");
    player.Press("로그아웃");
    player.Press("예");
    player.WaitUntil([] { return !Services::messenger->HasValidTokenCache(); });
}

}  // namespace
