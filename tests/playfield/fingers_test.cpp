/*
 * Checks the helper fingers, which earn every five seconds and disappear after a day, and the text
 * record that stores them. The earning tests run the game on the calm field; the record tests only
 * set the clock and call load and save. The clock has to be set first, because short entries carry
 * no year and get it from the current date.
 */
#include "economy/record.h"
#include "field_fixture.h"
#include "playfield/support_obj_manager.h"

namespace {

using Fingers = FieldTest;
using Manager = SupportObjManager;

TEST_F(Fingers, EarnTwiceOverAndExpireAfterADay) {
    Player& player = LaunchCalm();
    Manager::SetZero();
    AbilityManager::AddMPG = 1.5f;
    const DateTime start = Clock::Now();
    Manager::AddSupportObj(start);

    player.Wait(4.9);
    EXPECT_EQ(Wallet(), "0");
    player.Wait(0.2);
    // 1000 * 1.5 and another 1000 make 2500.
    EXPECT_EQ(Wallet(), "2500");
    player.Expect("친구x1");

    AbilityManager::Abilitys[AbilityManager::kFingerMoneyDia]->complete_rate = 100;
    player.Wait(5);
    EXPECT_EQ(Wallet(), "5000");
    EXPECT_EQ(Manager::TotalMoney_bySupport, Money("1000"));

    // Stretches the life of 24 hours to 36. The clock is put one second before that, so the finger
    // outlasts the first wait but not the second.
    AbilityManager::AddSupportAlive = 1.5f;
    player.SetClock(start.AddHours(36).AddSeconds(-1));
    player.Wait(0.5);
    player.Expect("친구x1");
    player.Wait(1);
    player.Absent("친구x");
}

TEST_F(Fingers, FiftyAreTheMostAndEarnOnceAFrameAtBest) {
    Player& player = LaunchCalm();
    for (int finger = 0; finger < 51; ++finger) Manager::AddSupportObj(Clock::Now());
    AbilityManager::AddSupportSpeed = 100;
    for (int frame = 0; frame < 10; ++frame) player.Frame();
    // Ten frames with one payment of 2000 each, however many fingers there are and however fast
    // they are.
    EXPECT_EQ(Wallet(), "20000");
    player.Expect("친구x50");
    player.Until("더 이상은 손가락을 가질 수 없습니다.");
}

TEST(FingerRecord, ReadsEveryFormOfTimeIntoTheRightYear) {
    struct Case {
        const char *now, *entry, *activated;
    };
    for (const auto [now, entry, activated] : {
             // Six digits are month, day and hour; eight begin with a two-digit year. December
             // read in January belongs to the year before, and 29 February to the last leap year.
             Case{"2026-03-02 10:45:00", "030210,|", "2026-03-02 10:00:00"},
             Case{"2027-01-01 00:10:00", "123123,|", "2026-12-31 23:00:00"},
             Case{"2026-03-02 10:00:00", "030410,|", "2026-03-04 10:00:00"},
             Case{"2028-03-01 08:00:00", "022912,|", "2028-02-29 12:00:00"},
             Case{"2029-03-01 08:00:00", "022912,|", "2028-02-29 12:00:00"},
             Case{"2026-03-02 10:00:00", "25123107,|", "2025-12-31 07:00:00"},
             Case{"2026-03-02 10:00:00", "2026-03-01 18:30:15,1|", "2026-03-01 18:30:15"},
         }) {
        Clock::SetSource([moment = At(now)] { return moment; });
        Manager::SetZero();
        Manager::LoadData(entry);
        EXPECT_EQ(Manager::ObjList.at(0).AliveTime, At(activated)) << entry << " on " << now;
    }
}

TEST(FingerRecord, ReadsBackAsWrittenAndKeepsWhatPrecedesAFailure) {
    Clock::SetSource([] { return At("2026-03-02 10:45:00"); });
    Manager::SetZero();
    Manager::LoadData("030109,|030210,|@123456789012,40");
    EXPECT_EQ(Manager::GetSaveData(), "030109,|030210,|@123456789012,40");

    Manager::SetZero();
    // Too short for an entry, this loads without an error and leaves nothing behind.
    Manager::LoadData("0301@5,");
    EXPECT_THROW(Manager::LoadData("030109,|133000,|030210,|@7,1"), RecordError);
    // Month 13 stops the load: the entry before it stays, while the valid one after it and the
    // totals behind the @ are not taken over.
    EXPECT_EQ(Manager::GetSaveData(), "030109,|@0,1");
}

}  // namespace
