// The saves survive a kill at any moment, and a disk that fails.

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <random>

#include "achievements/ability_manager.h"
#include "economy/moneymanager.h"
#include "engine/preferences.h"
#include "mainscreen/ingame_ui.h"
#include "playfield/builder.h"
#include "playfield/charactercontrol.h"
#include "playfield/support_obj_manager.h"
#include "shell/play_info_manager.h"
#include "social/nuvra_ui.h"
#include "social/rank_war_info_manager.h"
#include "support/game_test.h"

namespace {

/// Permission bits don't bind root, and a test can't mount a disk. So the linker routes the calls that write through
/// the functions below, which fail as such a disk does.
enum class Disk { Sound, ReadOnly, Full, FullOnceFlushed };
// The wrappers below read this on each call, so a test can break the disk in mid-game and mend it
// again. A forked copy of the game starts with the value it had at the fork.
Disk disk = Disk::Sound;

int FailWith(int error) {
    errno = error;
    return -1;
}

}  // namespace

// NOLINTBEGIN(bugprone-reserved-identifier)
extern "C" {

// With the linker's wrap option, calls to open go to __wrap_open, and __real_open means the
// library's own function. A wrapper has to call the __real_ name, as the plain one would lead back
// to itself.
decltype(open) __real_open;
decltype(write) __real_write;
decltype(fdatasync) __real_fdatasync;

int __wrap_open(const char* path, int flags, ...) {
    // O_RDONLY is zero on Linux, so it can't be tested as a bit; the access mode has to be masked
    // out and compared. Opening for reading still works, as on a disk mounted read-only.
    if (disk == Disk::ReadOnly && (flags & O_ACCMODE) != O_RDONLY) return FailWith(EROFS);
    // The caller's optional mode is not read. The system ignores this one unless the flags create
    // a file.
    return __real_open(path, flags, S_IRUSR | S_IWUSR);
}

/// A full disk still takes what fits into its last block.
ssize_t __wrap_write(int descriptor, const void* bytes, size_t count) {
    if (disk != Disk::Full) return __real_write(descriptor, bytes, count);
    // The offset tells a first write from a later one. Of 10 bytes at offset 0, 10 / 2 + 1 = 6 are
    // taken, a short write without an error; the attempt to write the remaining 4 finds the offset
    // at 6 and gets ENOSPC. So a caller has to handle both a short count and a failure.
    return lseek(descriptor, 0, SEEK_CUR) == 0 ? __real_write(descriptor, bytes, count / 2 + 1) : FailWith(ENOSPC);
}

int __wrap_fdatasync(int descriptor) {
    // Here every write has reported success and only the flush fails, so a saver that ignores the
    // result of the flush would take its draft for complete.
    return disk == Disk::FullOnceFlushed ? FailWith(ENOSPC) : __real_fdatasync(descriptor);
}
}
// NOLINTEND(bugprone-reserved-identifier)

namespace {

using FileContents = std::map<std::string, std::string>;

constexpr Vec2 kCloud{320, 330};
constexpr std::string_view kDraftEnding = ".tmp";

FileContents ReadFolder(const std::string& folder) {
    FileContents files;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) files[file.path()] = Files::Read(file.path()).value();
    }
    return files;
}

/// Gives every owner of a file something to save that depends on `mark`, and has them all save it.
void SaveMarked(Player& player, int mark) {
    moneymanager::Jam = std::to_string(mark);
    AbilityManager::Abilitys.back()->complete_rate = static_cast<float>(mark);
    SupportObjManager::TotalMoney_bySupport = Money("1", mark);
    Builder::Floor = mark;
    PlayInfoManager::ClickCount = mark;
    charactercontrol::MainCloneLevel = mark;
    RankWarInfoManager::Today_UseJam = mark;
    ingameUI::Instance->fevergauge = static_cast<float>(mark);
    NuvraUI::Instance->Invited_Friends_List = {std::to_string(mark)};
    Preferences::SetInt("Mark", mark);
    // The assignments above only change memory. The pause is the occasion to save, and resuming
    // leaves the game running for the next mark.
    player.Pause();
    player.Resume();
}

class Saving : public GameTest {
protected:
    static constexpr int kOld = 7, kNew = 42;
    // One for each of the ten values that SaveMarked sets; an owner added there raises this number
    // if it has a file of its own.
    static constexpr int kFilesSaved = 10;

    Saving() { InstallSaves("late", options); }
    // The disk outlives the test, so a failing one would spill over into the next. This runs
    // before the base class is torn down, which therefore has a sound disk again.
    ~Saving() override { disk = Disk::Sound; }

    /// Kills a copy of the running game at a random moment while it saves the two marks in turn.
    void KillWhileSaving(Player& player) {
        constexpr int kMostMicroseconds = 60'000;
        // The copy has its own memory but writes to the same folder. The parent's game stands
        // still meanwhile, so it can be copied again for the next kill.
        const pid_t copy = fork();
        if (copy == 0) {
            // The copy must never leave this loop, or it would go on to run the rest of the test
            // as a second process.
            while (true) {
                SaveMarked(player, kOld);
                SaveMarked(player, kNew);
            }
        }
        // This has to come before the kill: a failed fork returns -1, and kill with -1 signals
        // every process it is allowed to reach.
        ASSERT_GT(copy, 0);
        usleep(moments_() % kMostMicroseconds);
        kill(copy, SIGKILL);
        int status = 0;
        // Only after this wait is the copy surely gone and the folder still enough to be read.
        waitpid(copy, &status, 0);
        // Shows that the copy died of the kill and had not crashed earlier by itself.
        ASSERT_EQ(WTERMSIG(status), SIGKILL);
    }

private:
    std::random_device moments_;
};

TEST_F(Saving, AKillLeavesEveryFileOldOrNew) {
    constexpr int kKills = 100;
    EarlierRun([&](Player& player) {
        ReachPlayField(player);
        SaveMarked(player, kOld);
        const FileContents old_files = ReadFolder(data_folder.Path());
        SaveMarked(player, kNew);
        const FileContents new_files = ReadFolder(data_folder.Path());
        // Proves that the two marks really change ten files. Without this, files that never change
        // would pass the check below unnoticed.
        ASSERT_EQ(std::ranges::count_if(old_files, [&](auto& file) { return new_files.at(file.first) != file.second; }),
                  kFilesSaved);

        int within_a_write = 0;
        for (int kill = 0; kill < kKills; ++kill) {
            KillWhileSaving(player);
            FileContents files = ReadFolder(data_folder.Path());
            for (const auto& [path, old_content] : old_files) {
                // A file that has vanished reads as empty here, and so fails unless it was empty
                // before. Drafts are not among the old files and are allowed to remain.
                ASSERT_THAT(files[path], testing::AnyOf(old_content, new_files.at(path))) << path;
            }
            // Adds one for a kill that left a draft, however many drafts there are. The sum is
            // only printed, since it depends on chance.
            within_a_write += std::ranges::any_of(files, [](auto& file) { return file.first.ends_with(kDraftEnding); });
        }
        std::cout << within_a_write << " of " << kKills << " kills left an unfinished draft\n";
    });

    EarlierRun([&](Player& player) {
        player.Start();
        // Each value is checked by itself, because the files are saved one after another: a kill
        // between two of them may leave the gems at 42 and the floor at 7.
        const auto either = testing::AnyOf(kOld, kNew);
        EXPECT_THAT(std::stoi(moneymanager::Jam), either);
        EXPECT_THAT(Builder::Floor, either);
        EXPECT_THAT(charactercontrol::MainCloneLevel, either);
        for (const auto& file : ReadFolder(data_folder.Path()))
            EXPECT_FALSE(file.first.ends_with(".damaged")) << file.first;
    });
}

class FailingDisk : public Saving, public testing::WithParamInterface<Disk> {};

TEST_P(FailingDisk, IsLoggedWhilePlayGoesOnAndTheOldSavesStayWhole) {
    Player& player = LaunchPlaying();
    SaveMarked(player, kOld);
    const FileContents old_files = ReadFolder(data_folder.Path());

    disk = GetParam();
    SaveMarked(player, kNew);
    player.Tap(kCloud);
    player.Wait(31);  // An autosave.
    // The mark set the count to 42, so only a tap that still counts can lift it above that.
    EXPECT_GT(PlayInfoManager::ClickCount, kNew);
    // Both kinds of full disk report ENOSPC and so share one text. At least one line is due for
    // each file that could not be saved.
    EXPECT_GE(Logged(GetParam() == Disk::ReadOnly ? "Read-only file system" : "No space left on device"), kFilesSaved);
    // The whole folder is compared, names included, so a draft left behind would fail this too.
    EXPECT_TRUE(ReadFolder(data_folder.Path()) == old_files);

    disk = Disk::Sound;
    player.Wait(31);
    // Once the disk is sound, the next autosave has to get through without a restart.
    EXPECT_NE(Files::Read(moneymanager::SaveDataPath), old_files.at(moneymanager::SaveDataPath));
}

INSTANTIATE_TEST_SUITE_P(, FailingDisk, testing::Values(Disk::ReadOnly, Disk::Full, Disk::FullOnceFlushed));

TEST_F(Saving, TheGameStartsFromItsSavesOnAFullDisk) {
    EarlierRun([](Player& player) {
        ReachPlayField(player);
        SaveMarked(player, kOld);
    });
    const FileContents old_files = ReadFolder(data_folder.Path());

    disk = Disk::Full;
    // Both the start and the saving at the end meet the full disk, and neither may alter a file.
    LaunchPlaying().Quit();
    EXPECT_EQ(moneymanager::Jam, std::to_string(kOld));
    EXPECT_TRUE(ReadFolder(data_folder.Path()) == old_files);
}

}  // namespace
