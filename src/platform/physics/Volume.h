#pragma once

#include "platform/physics/BulletMath.h"
#include "platform/physics/ColliderShape.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace ember {

/// A collider's shape at its size and place in the world.
class Volume {
public:
    using Kind = ColliderShape::Kind;

    /// No side is thinner than twice this, whatever the scale.
    static constexpr float kMinHalfSize = 0.005f;

    /// A shape that cannot be built, such as one with a NaN in it, leaves the kind None.
    void Build(const ColliderShape& shape, const Vec3& scale);
    /// The pose is that of the shape's centre.
    void Place(const btTransform& pose);

    Kind kind() const { return m_Kind; }
    const btTransform& pose() const { return m_Pose; }
    const btDbvtVolume& box() const { return m_Box; }
    /// The box around it when it has another pose.
    btDbvtVolume BoxAt(const btTransform& pose) const;

    /// Of every kind but Triangles.
    const btConvexShape& convex() const { return *m_Convex; }
    /// Of a box.
    Vec3 halfSize() const { return m_HalfSize; }
    /// A capsule is all within radius() of the line from -halfAxis() to halfAxis().
    Vec3 halfAxis() const { return m_HalfAxis; }
    float radius() const { return m_Radius; }

    /// Visits the corners, in this volume's space, of the triangles that may reach into a box in that space.
    template <class F>
    void ForEachTriangle(const btDbvtVolume& near, F visit) const {
        const std::vector<std::uint32_t>& indices = m_Mesh->indices;
        for (std::size_t run = 0; run < m_RunBoxes.size(); ++run) {
            if (!Intersect(m_RunBoxes[run], near))
                continue;
            const std::size_t end = std::min(indices.size(), (run + 1) * kRunIndices);
            for (std::size_t i = run * kRunIndices; i + 2 < end; i += 3) {
                const btVector3 corners[]{Corner(i), Corner(i + 1), Corner(i + 2)};
                if (Intersect(btDbvtVolume::FromPoints(corners, 3), near))
                    visit(corners);
            }
        }
    }

private:
    /// Triangles that follow each other lie near each other, so a box for each run of them culls well, and costs
    /// far less than a tree to rebuild when a terrain is dug.
    static constexpr std::size_t kRunIndices = 3 * 24;

    void BuildCapsule(const ColliderShape& shape, const Vec3& scale);
    void BuildHull(const ColliderShape& shape);
    void BuildTriangles(const ColliderShape& shape);
    btVector3 Corner(std::size_t index) const { return ToBullet(m_Mesh->positions[m_Mesh->indices[index]] * m_Scale); }

    Kind m_Kind = Kind::None;
    btTransform m_Pose = btTransform::getIdentity();
    btDbvtVolume m_Box;
    Vec3 m_Middle;  ///< Of the box around it, in its own space.
    Vec3 m_HalfSize;
    Vec3 m_HalfAxis;
    float m_Radius = 0;
    std::unique_ptr<btConvexShape> m_Convex;
    std::shared_ptr<const CollisionMesh> m_Mesh;
    Vec3 m_Scale{1};
    std::vector<Vec3> m_HullPoints;  ///< Of m_Mesh, unscaled; kept while a scale is tweened.
    std::vector<btDbvtVolume> m_RunBoxes;
};

}  // namespace ember
