#pragma once

#include "platform/content/ContentEnum.h"
#include "platform/math/Color.h"
#include "platform/physics/Collider.h"

namespace ember {

class VoxelField;

enum class TerrainAction { Dig, Add, Paint, PaintHoles, Reset, Smooth, Sharpen };
CONTENT_ENUM(TerrainAction, Dig, Add, Paint, PaintHoles, Reset, Smooth, Sharpen);

/// One stroke of a sphere brush.
struct TerrainEdit {
    Vec3 position;  ///< In world space.
    TerrainAction action = TerrainAction::Dig;
    int textureIndex = 0;          ///< Which of the terrain's textures the stroke leaves behind.
    float opacity = 0.5f;          ///< 0 to 1. Digging and adding reach the whole sphere from 0.5 on.
    float size = 1;                ///< The sphere's radius.
    float stalagmiteHeight = 8;    ///< From the sphere's centre to the tip.
    bool stalagmite = false;       ///< Draws the sphere out into a spike that points up.
    bool opacityIsTarget = false;  ///< Paint settles at the opacity, where it would add up stroke by stroke.
};

/// A drift of snow that can be dug through. It stands on its object's origin, shows itself through the object's
/// MeshRenderer, and is solid through a TerrainCollider on the object or below it.
class DiggableTerrain : public Component {
public:
    Vec3 size{7, 2.6f, 4};
    float cellSize = 0.15f;  ///< The finest detail. Halving it makes an edit up to eight times as dear.
    int seed = 0;            ///< Picks the drift's humps.
    Color color = Color::FromRgb(0xE6F0FF);
    std::vector<Color> textures{Color::FromRgb(0xB0DAFF)};  ///< What strokes paint with.

    DiggableTerrain();
    ~DiggableTerrain() override;

    static void Describe(Fields<DiggableTerrain>& fields);

    /// Queues a stroke. Late in the frame all queued strokes are applied, in order, and then called back.
    void Modify(const TerrainEdit& edit, Action done = {});

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void Rebuild();

    std::unique_ptr<VoxelField> m_Field;
    std::vector<std::pair<TerrainEdit, Action>> m_Queue;
};

/// The surface of the DiggableTerrain on this object or above it, as it is after each edit.
class TerrainCollider : public Collider {
public:
    ColliderShape shape() const override;

private:
    friend class DiggableTerrain;

    void setSurface(std::shared_ptr<const CollisionMesh> surface);

    std::shared_ptr<const CollisionMesh> m_Surface;
};

}  // namespace ember
