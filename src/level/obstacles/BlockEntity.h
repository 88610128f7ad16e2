#pragma once

#include "level/obstacles/TrackBlock.h"
#include "platform/geometry/MeshBoolean.h"

namespace ember {

class ColliderTrigger;

/// A wall across the track. A hot, thick nail melts a hole in it; a long, cold one vaults it.
class BlockEntity : public TrackBlock {
public:
    Ref<ColliderTrigger> playerTrigger;
    Ref<SceneObject> model;    ///< One mesh. The cut replaces it.
    Ref<SceneObject> blockGo;  ///< Shown when the wall turns solid.

    static void Describe(Fields<BlockEntity>& fields);

    /// The nail dies, and the wall turns solid.
    void BlockDownPlayer(Player& player);
    void PlayHitFx(const Vec3& pos);

private:
    void OnCreate() override;
    void OnStart() override;
    bool Reaches(float value, float limit) const override { return value >= limit; }
    void OnNailIn(Player& player) override;
    void OnBodyBlocked(Player& player) override;
    void OnNailStuck(Player& player) override { BlockDownPlayer(player); }
    void OnTick(NailCol& nail, Player& player) override;
    void Cut(NailCol& nail, bool hot);

    MeshBoolean m_CSG;
};

}  // namespace ember
