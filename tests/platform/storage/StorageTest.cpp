/*
 * Exercises saving to disk with faults made on purpose. Files::SetFailure installs a hook that is
 * asked about a WriteStep and returns true to make it fail, so a test can break or stall a save at
 * a chosen point. Prefs answers from memory and writes in the background, so tests read the file
 * itself through OnDisk and wait with Eventually. The hook stays until SetFailure({}) clears it.
 */
#include "platform/services/Format.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/LineFile.h"
#include "platform/storage/Prefs.h"
#include "support/LoopbackServer.h"
#include "support/WorldTest.h"

#include <atomic>
#include <cstdlib>

namespace ember {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

class Storage : public WorldTest {
protected:
    fs::path prefsFile() const { return dataFolder() / "prefs.json"; }
    Json OnDisk(std::string_view key) const {
        return Json::Parse(Files::Read(prefsFile()).value_or("{}")).value()[key];
    }
    // Prefs must be closed first, or a change still pending could be written over the content.
    void ReopenPrefsOn(std::string_view content) {
        Prefs::Close();
        Files::Write(prefsFile(), content);
        Prefs::Open(dataFolder());
    }
};

TEST_F(Storage, AWriteThatFailsAtAnyStepLeavesAWholeFileAndNoLitter) {
    for (int index = 0; index <= static_cast<int>(WriteStep::SyncFolder); ++index) {
        SCOPED_TRACE(index);
        const auto failing = static_cast<WriteStep>(index);
        const fs::path file = dataFolder() / "saves/profile";
        // A successful write ends the last round's run of failures, so the next failure is logged
        // again; that makes index + 1 lines in all.
        Files::SetFailure({});
        ASSERT_TRUE(Files::Write(file, "the old text"));

        Files::SetFailure([failing](WriteStep step) { return step == failing; });
        EXPECT_FALSE(Files::Write(file, "new"));
        EXPECT_FALSE(Files::Write(file, "new"));

        // Syncing the folder is the last step, when the new file already stands in place, so only
        // there does a failed write leave the new text.
        EXPECT_EQ(Files::Read(file), failing == WriteStep::SyncFolder ? "new" : "the old text");
        EXPECT_EQ(std::distance(fs::directory_iterator(file.parent_path()), {}), 1);
        EXPECT_EQ(Logged("Cannot save"), index + 1) << "one line for each run of failures";
    }
    Files::SetFailure({});
}

TEST_F(Storage, RealFailuresAreReportedAndNotThrown) {
    ASSERT_TRUE(Files::Write(dataFolder() / "plain", "text"));
    EXPECT_FALSE(Files::Write(dataFolder() / "plain/below", "text"));
    EXPECT_FALSE(Files::Write(dataFolder(), "text"));
    EXPECT_FALSE(Files::Read(dataFolder()));
    EXPECT_FALSE(Files::Read(dataFolder() / "missing"));
}

TEST_F(Storage, PreferencesOutliveTheRunAndKeepTheirTypes) {
    Prefs::SetInt("level", 4);
    Prefs::SetFloat("melt", 0.1f);
    Prefs::SetString("name", "钉子");
    Prefs::SetInt("gone", 1);
    Prefs::DeleteKey("gone");
    Relaunch();

    EXPECT_EQ(Prefs::GetInt("level"), 4);
    EXPECT_EQ(Prefs::GetFloat("melt"), 0.1f);
    EXPECT_EQ(Prefs::GetString("name"), "钉子");
    EXPECT_FALSE(Prefs::HasKey("gone"));
    EXPECT_EQ(Prefs::GetInt("name", 7), 7);
    EXPECT_EQ(Prefs::GetInt("melt", 7), 7);
    EXPECT_EQ(Prefs::GetString("level", "none"), "none");
}

TEST_F(Storage, AChangeReachesTheDiskUnaskedAndAtOnceWhenAsked) {
    Prefs::SetInt("level", 2);
    EXPECT_TRUE(Eventually([&] { return OnDisk("level") == 2; }));
    Prefs::SetInt("level", 3);
    EXPECT_TRUE(Prefs::Save());
    EXPECT_EQ(OnDisk("level"), 3);
}

TEST_F(Storage, ASlowDiskHoldsUpNoReadOrChange) {
    std::atomic<bool> writing = false;
    std::atomic<bool> released = false;
    Files::SetFailure([&](WriteStep) {
        writing = true;
        // Holds the step until released, then lets it succeed. If a Prefs call below waited for
        // the disk, released would not be set in time, the step would fail and "Cannot save" would
        // be logged.
        return !Eventually([&] { return released.load(); });
    });
    Prefs::SetInt("level", 2);
    EXPECT_TRUE(Eventually([&] { return writing.load(); }));

    Prefs::SetInt("level", Prefs::GetInt("level") + 1);
    released = true;
    Prefs::Close();
    Files::SetFailure({});
    EXPECT_EQ(OnDisk("level"), 3);
    EXPECT_EQ(Logged("Cannot save"), 0);
}

TEST_F(Storage, AFullDiskLogsOnceAndIsTriedAgain) {
    ReopenPrefsOn(R"({"level":1})");
    Files::SetFailure([](WriteStep step) { return step == WriteStep::Write; });
    Prefs::SetInt("level", 2);
    EXPECT_FALSE(Prefs::Save());
    EXPECT_FALSE(Prefs::Save());
    EXPECT_EQ(Prefs::GetInt("level"), 2);
    EXPECT_EQ(OnDisk("level"), 1);
    EXPECT_EQ(Logged("Cannot save"), 1);

    Files::SetFailure({});
    // Nothing is set or saved again here, so only a retry by Prefs itself can bring the 2 to disk.
    EXPECT_TRUE(Eventually([&] { return OnDisk("level") == 2; }));
}

TEST_F(Storage, UnreadablePreferencesAreKeptAside) {
    ReopenPrefsOn("{\"level\": 9");
    EXPECT_FALSE(Prefs::HasKey("level"));
    EXPECT_EQ(Logged("prefs.json.damaged"), 1);
    // Valid JSON, but not an object. Its copy takes another name so that the first one is kept.
    ReopenPrefsOn("[1, 2]");
    EXPECT_EQ(Files::Read(dataFolder() / "prefs.json.damaged"), "{\"level\": 9");
    EXPECT_EQ(Files::Read(dataFolder() / "prefs.json.damaged-2"), "[1, 2]");
}

TEST_F(Storage, AValueThatCouldNotBeReadIsCopiedAsideBeforeItIsWrittenOver) {
    const std::string text = R"({"fine":3,"word":"x","low":-4,"high":99})";
    const fs::path aside = prefsFile().concat(".damaged");
    // With a limit of 10, -4 reads as 0, 99 as 10 and a word as 0. These differ from the file, so
    // its whole text is copied aside before the 5 is written; 3 reads as it stands and needs no
    // copy.
    for (const auto& [key, read] : {std::pair{"fine", 3}, {"word", 0}, {"low", 0}, {"high", 10}}) {
        ReopenPrefsOn(text);
        EXPECT_EQ(Prefs::GetCount(key, 10), read);
        Prefs::SetInt(key, 5);
        Prefs::Save();
        EXPECT_EQ(Files::Read(aside), read == 3 ? std::nullopt : std::optional(text)) << key;
        fs::remove(aside);
    }
}

TEST_F(Storage, ALineFileStaysBoundedAcrossRuns) {
    const fs::path path = dataFolder() / "lines";
    for (int number = 10; number < 17; ++number) {
        // Each line takes 3 bytes, so three fit in 10 and a fourth would make 12 and moves the
        // file to lines.old first. That happens at 13 and again at 16, when 13 to 15 replace 10 to
        // 12. Each new LineFile must count what the file already holds.
        LineFile file(10);
        ASSERT_TRUE(file.Open(path) && file.Append(Format("{}", number)));
    }
    EXPECT_EQ(Files::Read(path), "16\n");
    EXPECT_EQ(Files::Read(dataFolder() / "lines.old"), "13\n14\n15\n");
}

TEST_F(Storage, TheDefaultFolderFollowsTheEnvironment) {
    Prefs::Close();
    DataFolder::setPath("/games/./data/");
    EXPECT_EQ(DataFolder::path(), "/games/data");

    DataFolder::setPath({});
    setenv("XDG_DATA_HOME", "/nowhere", 1);
    EXPECT_EQ(DataFolder::path(), "/nowhere/emberspike/data");
    // The XDG rules call for a relative path to be ignored, so the folder under home is used.
    setenv("XDG_DATA_HOME", "relative", 1);
    EXPECT_TRUE(DataFolder::path().string().ends_with("/.local/share/emberspike/data"));
}

}  // namespace
}  // namespace ember
