/*
 * Runs file writing and the preferences store against a real temporary folder and provokes
 * failures through the operating system or through broken content. Checks look at what is left on
 * disk, including the neighbouring .tmp and .damaged names. Preferences are reached through static
 * calls, so each test of them begins by writing or loading, and loads again before it trusts a
 * value.
 */
#include "engine/files.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "engine/preferences.h"

namespace {

// Members are built in this order and destroyed in reverse, so the lock is released while its
// folder object still exists.
class FilesTest : public testing::Test {
protected:
    TemporaryFolder folder;
    DataFolderLock lock{folder.Path()};
    std::string path = folder.Path() + "/save";
};

TEST_F(FilesTest, AWriteThatRunsOutOfRoomLeavesTheOldContentWhole) {
    ASSERT_TRUE(Files::Write(path, "old"));
    // By default this signal ends the process when a file grows past the limit; ignored, it turns
    // into an ordinary write error.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Ten bytes stop the 100-byte content partway. The hard limit stays, because an unprivileged
    // process could not raise it again.
    const rlimit tight{10, roomy.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = Files::Write(path, std::string(100, 'n'));
    setrlimit(RLIMIT_FSIZE, &roomy);

    EXPECT_FALSE(written);
    EXPECT_EQ(Files::Read(path), "old");
    EXPECT_FALSE(Files::Exists(path + ".tmp"));
}

TEST_F(FilesTest, OfFilesWrittenTogetherOneThatFailsOrIsUnchangedStaysAsItIs) {
    const std::string blocked = path + "_blocked", same = path + "_same", same_again = path + "_link";
    ASSERT_TRUE(Files::WriteTogether({{path, "old"}, {blocked, "old"}, {same, "old"}}));
    // A directory under the temporary name makes this one write fail while its neighbours go
    // through.
    std::filesystem::create_directory(blocked + ".tmp");
    // A second link shows whether the file was replaced: a new file renamed over one name would no
    // longer be equivalent to the other.
    std::filesystem::create_hard_link(same, same_again);

    EXPECT_FALSE(Files::WriteTogether({{path, "new"}, {blocked, "new"}, {same, "old"}}));
    EXPECT_EQ(Files::Read(path), "new");
    EXPECT_EQ(Files::Read(blocked), "old");
    EXPECT_TRUE(std::filesystem::equivalent(same, same_again));
}

TEST_F(FilesTest, ADamagedCopyNeverReplacesADifferentOne) {
    // The third round repeats the first content, which already has a copy, so no third name is
    // used.
    for (const char* content : {"first", "second", "first"}) {
        Files::Write(path, content);
        Files::KeepDamagedCopy(path);
    }
    Files::Write(path, "sound");
    EXPECT_EQ(Files::Read(path + ".damaged"), "first");
    EXPECT_EQ(Files::Read(path + ".damaged.2"), "second");
    EXPECT_FALSE(Files::Exists(path + ".damaged.3"));
}

TEST_F(FilesTest, PreferencesComeBackAndSurviveADamagedFile) {
    Preferences::Load();
    Preferences::SetInt("MUSIC", 1);
    Preferences::SetString("Skin", "꽃");
    Preferences::SetString("Gone", "x");
    Preferences::Delete("Gone");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("MUSIC"), 1);
    EXPECT_EQ(Preferences::GetString("Skin"), "꽃");
    EXPECT_EQ(Preferences::GetString("Gone"), "");
    // A string asked for as a number reads as 0, like a missing key.
    EXPECT_EQ(Preferences::GetInt("Skin"), 0);

    Files::Write(folder.Path() + "/preferences.json", "{\"MUS");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("MUSIC"), 0);
    EXPECT_TRUE(Files::Exists(folder.Path() + "/preferences.json.damaged"));
}

TEST_F(FilesTest, PreferencesOfAnyOtherKindOrNestedAreSetAsideWhole) {
    const auto nested = [](std::string_view open, std::string_view close, int depth) {
        std::string value;
        for (int level = 0; level < depth; ++level) value += open;
        for (int level = 0; level < depth; ++level) value += close;
        return value;
    };
    const std::string file = folder.Path() + "/preferences.json";
    // The deep values would exhaust the stack of a parser that recurses per level; the last two
    // lie one outside the range of a 32-bit int.
    const std::string values[] = {nested("[", "]", 1'000'000),
                                  nested("{\"a\":", "1}", 1'000'000),
                                  nested("[", "]", 100'000),
                                  "[1]",
                                  "{}",
                                  "1.5",
                                  "true",
                                  "null",
                                  "2147483648",
                                  "-2147483649"};
    for (const std::string& value : values) {
        const std::string content = R"({"Skin": "꽃", "MUSIC": )" + value + "}";
        Files::Write(file, content);
        Preferences::Load();
        // Skin is well formed here, yet one bad value rejects the whole file. The message is cut
        // because a value can run to millions of characters.
        EXPECT_EQ(Preferences::GetString("Skin"), "") << value.substr(0, 20);
        Preferences::SetInt("EFFECT", 1);
        Preferences::Load();
        EXPECT_EQ(Preferences::GetInt("EFFECT"), 1);
        EXPECT_EQ(Files::Read(file + ".damaged"), content) << value.substr(0, 20);
        // Frees the name, or the next round's different content would go to .damaged.2.
        Files::Remove(file + ".damaged");
    }

    // Both int limits are accepted, and of a repeated key the later value counts.
    Files::Write(file, R"({"MUSIC": -2147483648, "EFFECT": 2147483647, "Skin": "꽃", "Skin": ""})");
    Preferences::Load();
    EXPECT_EQ(Preferences::GetInt("MUSIC"), -2147483648);
    EXPECT_EQ(Preferences::GetInt("EFFECT"), 2147483647);
    EXPECT_EQ(Preferences::GetString("Skin"), "");
    EXPECT_FALSE(Files::Exists(file + ".damaged"));
}

}  // namespace
