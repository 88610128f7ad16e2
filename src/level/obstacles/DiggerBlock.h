#pragma once

#include "level/obstacles/TrackBlock.h"
#include "platform/geometry/DiggableTerrain.h"

namespace ember {

/// A snowdrift across the track. A nail that goes in digs a tunnel, point by point, while the snow cools it.
/// Unlike a wall's, its limits must be exceeded.
class DiggerBlock : public TrackBlock {
public:
    Ref<DiggableTerrain> terrainRuntime;  ///< The one on this object when unset.
    int textureIndex = 0;
    float size = 4;  ///< The tunnel's radius for a nail of radius 1.
    float opacity = 0.5f;
    Ref<SceneObject> smokeFXPref;
    int downHeatSpeed = 1;               ///< Degrees lost every second frame.
    std::vector<Ref<Transform>> points;  ///< In digging order. Sideways the tunnel lies where the runner is.
    float minDigInterval = 0.2f;         ///< Seconds.

    static void Describe(Fields<DiggerBlock>& fields);

    void BlockDownPlayer(Player& player);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnTouchStay(Collider& other) override;
    bool Reaches(float value, float limit) const override { return value > limit; }
    void OnNailIn(Player& player) override;
    void OnVault() override;
    void OnBodyIn(Player& player) override;
    void OnBodyBlocked(Player& player) override;
    void OnNailStuck(Player& player) override;
    void DigNextPoint();
    void OnDug();

    bool m_InDig = false;
    Ref<Player> m_Player;  ///< Set while it digs.
    std::size_t m_PointIndex = 0;
    float m_LastDigTime = 0;
};

/// Marks a collider that works on every snowdrift it passes through.
class TestDig : public Component {
public:
    TerrainAction ActionType = TerrainAction::Dig;

    static void Describe(Fields<TestDig>& fields);
};

}  // namespace ember
