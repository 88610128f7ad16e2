#pragma once

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/services/Format.h"
#include "support/WorldTest.h"

namespace ember {

/// A level on an endless floor, with the real player of a fresh profile: radius and length 0.45, speed 6.
class LevelTest : public WorldTest {
protected:
    /// Opens level 1 with these objects on its track, written as the items of a YAML list.
    void Open(const std::string& track = "") {
        const std::string floor = "{name: Floor, layer: Ground, BoxCollider: {center: [0, -1, 0], size: [40, 2, 400]}}";
        const Ref<SceneObject> root =
            Spawn(Format("{{use: Level/Base, set: {{Battle/Logic: {{children: [{}, {}]}}}}}}", floor, track));
        level = root->GetInChildren<MBattleController>();
        player = level->me();
        RunFrames(5);
    }

    void Start(const std::string& track = "") {
        Open(track);
        level->GameStart();
    }

    Vec3 position() const { return player->transform().position(); }
    /// False when the player stops short of it.
    bool RunPast(float z) {
        return RunUntil([&] { return position().z > z; }, 20);
    }
    void SetNail(float radius, float length) {
        player->AddScale(SizeType::Radius, radius - player->curScaleX(), false);
        player->AddScale(SizeType::Length, length - player->curScaleZ(), false);
    }
    /// Removes the level, for a test that goes through several.
    void Close() {
        Destroy(level->transform().parent()->object());
        RunFrames();
    }

    Ref<MBattleController> level;
    Ref<Player> player;
};

}  // namespace ember
