/*
 * Turns a collider's shape and scale into what the collision tests use: a Bullet convex shape for
 * boxes, capsules and hulls, or a mesh's triangles with a box around each run of them. Build
 * leaves a middle and half size in the shape's own space, from which Place works out the world
 * box, so a new size needs a Place after it. Mesh points stay unscaled and are scaled as they are
 * used.
 */
#include "platform/physics/Volume.h"

#include <btBulletCollisionCommon.h>

namespace ember {
namespace {

constexpr float kMargin = 0.004f;
constexpr float kMinMeshScale = 0.005f;

/// The points that stand out farthest in 98 directions: a hull that is cheap however fine the mesh is.
std::vector<Vec3> OutermostPoints(const std::vector<Vec3>& points) {
    // There must be at least one point.
    Vec3 low = points[0];
    Vec3 high = points[0];
    for (const Vec3& point : points) {
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Directions are weighted by the mesh's proportions, so that a long or flat one is sampled on
    // all sides. With a width of 10 and a height of 1, the step (2, 2) becomes (0.2, 2). The lower
    // bound avoids dividing by zero for a flat mesh.
    const Vec3 stretch = 1.0f / glm::max(high - low, Vec3(kTinyLength));

    std::vector<Vec3> outermost;
    for (int cell = 0; cell < 125; ++cell) {
        // The cells form a 5 by 5 by 5 grid around zero, of which the inner 27 are skipped. Cell 7
        // gives (2, 1, 0) - 2 = (0, -1, -2).
        const Vec3 step = Vec3(cell % 5, cell / 5 % 5, cell / 25) - 2.0f;
        if (std::max({std::abs(step.x), std::abs(step.y), std::abs(step.z)}) < 2)
            continue;
        const Vec3 direction = step * stretch;
        const Vec3* best = points.data();
        float farthest = Dot(*best, direction);
        for (const Vec3& point : points) {
            if (const float reach = Dot(point, direction); reach > farthest) {
                farthest = reach;
                best = &point;
            }
        }
        // One corner may stand out farthest in several directions, but is kept once.
        if (std::ranges::find(outermost, *best) == outermost.end())
            outermost.push_back(*best);
    }
    return outermost;
}

}  // namespace

void Volume::Build(const ColliderShape& shape, const Vec3& scale) {
    m_Kind = Kind::None;
    if (!IsUsable(scale) || !IsUsable(shape.size) || !IsUsable(Vec3(shape.radius, shape.height, 0)))
        return;
    if (shape.mesh != m_Mesh) {
        // Points are checked only when the mesh changes. A refused mesh is not stored, so the next
        // Build checks it again.
        if (shape.mesh && !std::ranges::all_of(shape.mesh->positions, [](const Vec3& p) { return IsUsable(p); }))
            return;
        m_Mesh = shape.mesh;
        m_HullPoints.clear();
    }
    // The sign is kept so that mirrored meshes stay mirrored: -0.001 becomes -0.005.
    for (int axis = 0; axis < 3; ++axis)
        m_Scale[axis] = std::copysign(std::max(std::abs(scale[axis]), kMinMeshScale), scale[axis]);
    m_Middle = {};

    if (shape.kind == Kind::Box) {
        m_HalfSize = glm::max(glm::abs(shape.size * scale) / 2.0f, Vec3(kMinHalfSize));
        m_Convex = std::make_unique<btBoxShape>(ToBullet(m_HalfSize));
        m_Convex->setMargin(kMargin);
    } else if (shape.kind == Kind::Capsule) {
        BuildCapsule(shape, glm::abs(scale));
    } else if (!m_Mesh || m_Mesh->indices.size() < 3) {
        return;
    } else if (shape.kind == Kind::Hull) {
        BuildHull(shape);
    } else {
        BuildTriangles(shape);
    }
    // The kind is set last, so every early return leaves it None.
    m_Kind = shape.kind;
}

void Volume::BuildCapsule(const ColliderShape& shape, const Vec3& scale) {
    // With radius 0.5, height 2, axis y and scale (2, 3, 1), across is 2 and the radius 1. The
    // line is 2 * 3 - 2 = 4 long, and half the size is (1, 3, 1). A height too small for the
    // radius leaves a ball.
    float across = std::max(scale[(shape.axis + 1) % 3], scale[(shape.axis + 2) % 3]);
    if (shape.height == 0)
        across = std::max(across, scale[shape.axis]);
    m_Radius = std::max(shape.radius * across, kMinHalfSize);
    const float length = std::max(shape.height * scale[shape.axis] - 2 * m_Radius, 0.0f);
    m_HalfAxis = {};
    m_HalfAxis[shape.axis] = length / 2;
    m_HalfSize = m_HalfAxis + m_Radius;

    if (shape.axis == 0)
        m_Convex = std::make_unique<btCapsuleShapeX>(m_Radius, length);
    else if (shape.axis == 1)
        m_Convex = std::make_unique<btCapsuleShape>(m_Radius, length);
    else
        m_Convex = std::make_unique<btCapsuleShapeZ>(m_Radius, length);
}

void Volume::BuildHull(const ColliderShape& shape) {
    if (m_HullPoints.empty())
        m_HullPoints = OutermostPoints(shape.mesh->positions);
    auto hull = std::make_unique<btConvexHullShape>();
    hull->setMargin(kMargin);
    // The bounds are worked out once after the last point instead of after each.
    for (const Vec3& point : m_HullPoints)
        hull->addPoint(ToBullet(point * m_Scale), false);
    hull->recalcLocalAabb();

    const btDbvtVolume box = btDbvtVolume::FromPoints(hull->getUnscaledPoints(), hull->getNumPoints());
    // A mesh need not be centred on its origin, so its middle is kept for BoxAt.
    m_Middle = FromBullet(box.Center());
    m_HalfSize = FromBullet(box.Extents()) + kMargin;
    m_Convex = std::move(hull);
}

void Volume::BuildTriangles(const ColliderShape& shape) {
    const std::size_t count = shape.mesh->indices.size();
    // Starting from a real corner keeps the origin out of the box when the mesh lies away from it.
    btDbvtVolume all = btDbvtVolume::FromCR(Corner(0), 0);
    m_RunBoxes.clear();
    // A run is 72 indices, so 100 triangles make five runs, the last with 4 triangles.
    // ForEachTriangle finds a run's indices from its number, so the boxes must stay in this order.
    for (std::size_t first = 0; first < count; first += kRunIndices) {
        btVector3 low = Corner(first);
        btVector3 high = low;
        for (std::size_t i = first + 1; i < std::min(count, first + kRunIndices); ++i) {
            const btVector3 corner = Corner(i);
            low.setMin(corner);
            high.setMax(corner);
        }
        m_RunBoxes.push_back(btDbvtVolume::FromMM(low, high));
        Merge(all, m_RunBoxes.back(), all);
    }
    m_Middle = FromBullet(all.Center());
    m_HalfSize = FromBullet(all.Extents());
}

void Volume::Place(const btTransform& pose) {
    m_Pose = pose;
    m_Box = BoxAt(pose);
}

btDbvtVolume Volume::BoxAt(const btTransform& pose) const {
    // Turning only the line and then adding the radius fits a capsule more closely than turning
    // its box. With a half axis of 2 and a radius of 1, tilted by 45 degrees, it reaches 2.41
    // instead of 2.83.
    const btVector3 reach = m_Kind == Kind::Capsule
                                ? (pose.getBasis() * ToBullet(m_HalfAxis)).absolute() + ToBullet(Vec3(m_Radius))
                                : pose.getBasis().absolute() * ToBullet(m_HalfSize);
    return btDbvtVolume::FromCE(pose * ToBullet(m_Middle), reach);
}

}  // namespace ember
