/*
 * Kills a process that keeps saving, 200 times at varied moments, and checks that the folder still
 * holds whole data. Parent and child share one counter. The child saves the next number in the
 * profile and the preferences and then publishes it. The parent waits for a publication, kills the
 * child, reopens the folder and compares what it loads with the counter.
 */
#include "platform/app/App.h"
#include "platform/app/TemporaryFolder.h"
#include "platform/storage/Files.h"
#include "platform/storage/Prefs.h"
#include "shell/MGame.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>
#include <thread>

namespace ember {
namespace {

namespace fs = std::filesystem;

constexpr char kCountKey[] = "Count";

/// Counts up in the profile and in the preferences, and says after each pair of saves how far it has come.
[[noreturn]] void SaveUntilKilled(const fs::path& folder, std::atomic<int>& saved) {
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    const App app({folder});
    MGameUser user;
    user.Init(MGame::LoadLocalUserData());
    for (int count = saved + 1;; ++count) {
        user.UpdateMelt(count);
        Prefs::SetInt(kCountKey, count);
        Prefs::Save();
        // Published after both saves, so the disk can be one ahead of the counter but must not
        // fall behind it.
        saved = count;
    }
}

int CountFiles(const fs::path& folder, std::string_view namePart) {
    return int(std::ranges::count_if(fs::directory_iterator(folder), [&](const fs::directory_entry& entry) {
        return entry.path().filename().string().find(namePart) != std::string::npos;
    }));
}

TEST(Kill, InTheMiddleOfASaveLeavesTheOldOneOrTheNew) {
    const TemporaryFolder folder;
    // The mapping is shared, so the parent sees what the child stores after the fork. Ordinary
    // memory would be copied for the child.
    void* shared = ::mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(shared, MAP_FAILED);
    std::atomic<int>& saved = *new (shared) std::atomic<int>(0);
    // A fixed seed repeats the same delays, though where a kill lands still depends on scheduling.
    std::mt19937 dice(1);

    int leftovers = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const int before = saved;
        const pid_t game = ::fork();  // No world is open here, so this is the only thread.
        ASSERT_GE(game, 0);
        if (game == 0)
            SaveUntilKilled(folder.path(), saved);
        // Waiting for one finished pair puts the kill in the saving loop and not in startup. With
        // WNOHANG, waitpid returns 0 as long as the child lives.
        while (saved == before) {
            ASSERT_EQ(::waitpid(game, nullptr, WNOHANG), 0) << "the game ended by itself";
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::this_thread::sleep_for(std::chrono::microseconds(dice() % 5000));
        ::kill(game, SIGKILL);
        ::waitpid(game, nullptr, 0);
        // Counted before App opens the folder, because afterwards no .tmp file may remain.
        leftovers += CountFiles(folder.path(), ".tmp");

        const App app({folder.path()});
        // The two stores are saved one after the other, so they may differ. After 12 published
        // saves, the profile may hold 13 and the preferences still 12.
        for (const int loaded : {MGame::LoadLocalUserData().melt, Prefs::GetInt(kCountKey)})
            ASSERT_TRUE(loaded == saved || loaded == saved + 1) << loaded << " after " << saved << " saves";
        ASSERT_EQ(CountFiles(folder.path(), ".damaged"), 0);
        ASSERT_EQ(CountFiles(folder.path(), ".tmp"), 0);
    }
    // Without at least one interrupted write, the checks above would have passed without testing
    // anything.
    EXPECT_GT(leftovers, 0) << "no kill fell within a write";
    ::munmap(shared, sizeof(std::atomic<int>));
}

}  // namespace
}  // namespace ember
