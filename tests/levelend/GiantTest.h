#pragma once

#include "level/LevelTest.h"
#include "levelend/giant/Giant.h"
#include "levelend/giant/GiantBase.h"
#include "levelend/yard/LevelEndCtrl.h"
#include "platform/storage/Prefs.h"

namespace ember {

/// The real level-end area, with the giant that the preferences ask for.
class GiantTest : public LevelTest {
protected:
    void OpenArea() {
        Open("{use: Track/LevelEnd, at: [0, 0, 2]}");
        base = level->GetInChildren<GiantBase>();
        giant = base->giant();
    }

    void Arrive() {
        OpenArea();
        level->GameStart();
        ASSERT_TRUE(RunUntil([&] { return player->curScale() == 0; }));
        RunSeconds(3);
    }

    /// On the first giant, which stands in the arena. The door is shut, so the arena is empty.
    void Ride() {
        Prefs::SetInt("GiantSize_1", 8);
        Arrive();
        giant->Active(*player);
        RunSeconds(2);
        giant->transform().setPosition(base->transform().position() + kForward * 20.0f);
        RunFrames();
    }

    /// A template, written in place, at this offset from the giant.
    template <class T>
    Ref<T> Place(const std::string& yaml, const Vec3& offset) {
        const Ref<SceneObject> made = Spawn(yaml);
        made->transform().SetParent(level->transform());
        made->transform().setPosition(giant->transform().position() + offset);
        RunFrames(2);
        return made->GetInChildren<T>();
    }

    Ref<GiantBase> base;
    Ref<Giant> giant;
};

}  // namespace ember
