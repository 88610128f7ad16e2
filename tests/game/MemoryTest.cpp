/*
 * Loads all maps again and again and checks that neither scene objects nor heap memory grow. One
 * round fills the caches, the next gives the baseline and the later ones are compared with it.
 * Each measurement is taken on the last map, so that like is compared with like.
 */
#include "level/battle/MBattleDataConfig.h"
#include "platform/content/Resources.h"
#include "platform/scene/Scenes.h"
#include "platform/services/Log.h"
#include "shell/Game.h"
#include "shell/scenes/LoadingSceneController.h"
#include "support/WorldTest.h"

#include <malloc.h>

namespace ember {
namespace {

int CountObjects(const Transform& at) {
    // Counts the transform itself, so a leaf gives 1.
    int count = 1;
    for (const Transform* child : at.childList())
        count += CountObjects(*child);
    return count;
}

class Memory : public WorldTest {
protected:
    struct Use {
        int objects = 0;
        std::size_t bytes = 0;
    };

    /// Loads each map in turn, and tells what is in use on the last.
    Use LoadEveryMap(int maps) {
        for (int map = 1; map <= maps; ++map) {
            Game::Instance()->LoadGame(map, 0);
            Settle();
        }
        const struct mallinfo2 heap = ::mallinfo2();
        // Large blocks are mapped outside the heap arena and counted separately, so both figures
        // are needed.
        Use use{.bytes = heap.uordblks + heap.hblkhd};
        for (const Ref<SceneObject>& root : World::roots())
            use.objects += CountObjects(root->transform());
        return use;
    }

    void Settle() {
        RunFrames();
        // A failed assertion leaves only this function; the calling test goes on.
        ASSERT_TRUE(RunUntil([] { return !LoadingSceneController::busy(); }));
        RunSeconds(2);
    }
};

TEST_F(Memory, FiftyLevelLoadsLeaveNothingBehind) {
    constexpr std::size_t kSlack = 16 << 10;
    const int faults = Log::faultCount();
    Log::SetListener({});  // The fixture would keep every line.
    Scenes::LoadNow("Game");
    Settle();
    const int maps = Game::Instance()->battleDataConfig()->loopMaxLevel;
    LoadEveryMap(maps);  // Fills the caches.

    const Use before = LoadEveryMap(maps);
    Use after;
    // Counts loads, not rounds: with 4 maps it runs 13 rounds, 52 loads. The number of maps must
    // be above zero, or the loop would not end.
    for (int loads = 0; loads < 50; loads += maps)
        after = LoadEveryMap(maps);
    std::cout << before.objects << " objects and " << before.bytes << " bytes, then " << after.objects << " and "
              << after.bytes << "\n";
    EXPECT_LE(after.objects, before.objects);
    EXPECT_LE(after.bytes, before.bytes + kSlack);
    EXPECT_EQ(Log::faultCount(), faults);
}

}  // namespace
}  // namespace ember
