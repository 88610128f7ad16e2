/*
 * Decides whether two volumes overlap, finds their contact points and casts rays at a single
 * volume. Overlap and FindContacts first put the pair in a fixed order, then choose a method by
 * kind: an exact one for a capsule at a box, Bullet's box detector for the contacts of two boxes,
 * one triangle at a time for triangles, and GJK for the rest. Contacts go straight into the
 * caller's sink, and nothing is kept between calls.
 */
#include "platform/physics/Narrowphase.h"

#include <BulletCollision/CollisionDispatch/btBoxBoxDetector.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>

namespace ember {
namespace {

using Kind = Volume::Kind;

/// Turns contacts of (b, a) into those of (a, b).
class SwappedSink final : public ContactSink {
public:
    explicit SwappedSink(ContactSink& sink) : m_Sink(sink) {}

    void setShapeIdentifiersA(int, int) override {}
    void setShapeIdentifiersB(int, int) override {}
    // The point moves along the normal to the other surface, and the normal turns round. With
    // normal (0, 1, 0), a point at y = 0 and distance -0.01, the point passed on is at y = -0.01
    // and its normal is (0, -1, 0).
    void addContactPoint(const btVector3& normal, const btVector3& point, btScalar distance) override {
        m_Sink.addContactPoint(-normal, point + normal * distance, distance);
    }

private:
    ContactSink& m_Sink;
};

/// A capsule against a box, solved exactly in the box's space. The general method wavers by millimetres on a box as
/// long as a track, which a runner would feel.
class CapsuleAtBox {
public:
    CapsuleAtBox(const Volume& capsule, const Volume& box)
        : m_BoxPose(box.pose()), m_HalfSize(box.halfSize()), m_Radius(capsule.radius()) {
        const btTransform relative = box.pose().inverseTimes(capsule.pose());
        m_Middle = FromBullet(relative.getOrigin());
        m_HalfAxis = FromBullet(relative.getBasis() * ToBullet(capsule.halfAxis()));
    }

    bool Overlaps() const { return Length(Outside(At(Nearest()))) <= m_Radius; }

    /// False when the capsule's very axis runs through the box.
    bool AddContacts(ContactSink& sink) const {
        const Vec3 nearest = At(Nearest());
        const float gap = Length(Outside(nearest));
        // This close to the box, or inside it, the offset is too short to give a sound normal, so
        // FindContacts falls back on the general method.
        if (gap < kDeep)
            return false;
        // True without a point: the pair is settled, and the general method need not run.
        if (gap > m_Radius + kContactReach)
            return true;
        // The ends carry a capsule that lies on a face; the nearest point, one that lies across an edge.
        const float endGap = std::min(Add(At(-1), sink), Add(At(1), sink));
        // If the nearest gap is 0.3 and both ends have 0.5, the capsule lies across an edge and
        // needs this point. On a face the gaps are equal, and the ends suffice.
        if (gap < endGap - kDeep)
            Add(nearest, sink);
        return true;
    }

private:
    static constexpr float kDeep = 1e-3f;

    Vec3 At(float t) const { return m_Middle + m_HalfAxis * t; }
    // The way from the box's closest point to this one; zero inside the box.
    Vec3 Outside(const Vec3& point) const { return point - glm::clamp(point, -m_HalfSize, m_HalfSize); }

    /// The distance is convex along the axis, so the sign of its slope leads to the minimum.
    float Nearest() const {
        // Half the slope of the squared distance, of which just the sign matters.
        const auto slope = [this](float t) { return Dot(Outside(At(t)), m_HalfAxis); };
        float low = -1;
        float high = 1;
        // A zero half axis ends here too, with a slope of 0; either end is then the middle.
        if (slope(low) >= 0)
            return low;
        if (slope(high) < 0)
            return high;
        // Fourteen halvings narrow the range from 2 to 2 / 16384, about 0.00012 of the half axis.
        for (int i = 0; i < 14; ++i) {
            const float middle = (low + high) / 2;
            (slope(middle) < 0 ? low : high) = middle;
        }
        return high;
    }

    // The point must be outside the box, or the division by gap fails. AddContacts makes sure of
    // it by checking the nearest point first.
    float Add(const Vec3& point, ContactSink& sink) const {
        const Vec3 outside = Outside(point);
        const float gap = Length(outside);
        sink.addContactPoint(m_BoxPose.getBasis() * ToBullet(outside / gap), m_BoxPose * ToBullet(point - outside),
                             gap - m_Radius);
        return gap;
    }

    const btTransform& m_BoxPose;
    Vec3 m_HalfSize;
    float m_Radius;
    Vec3 m_Middle;
    Vec3 m_HalfAxis;
};

bool ConvexOverlap(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB) {
    btGjkEpaSolver2::sResults results;
    // Bullet measures the shapes without their margins and returns false when these cores already
    // meet or the search fails; both count as overlap. Otherwise the margins are made up for in
    // the comparison below.
    if (!btGjkEpaSolver2::Distance(&a, poseA, &b, poseB, btVector3(0, 1, 0), results))
        return true;
    return results.distance <= a.getMargin() + b.getMargin();
}

btGjkPairDetector::ClosestPointInput InputOf(const btTransform& poseA, const btTransform& poseB) {
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = poseA;
    input.m_transformB = poseB;
    return input;
}

void ConvexContact(const btConvexShape& a, const btTransform& poseA, const btConvexShape& b, const btTransform& poseB,
                   ContactSink& sink) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver penetration;
    auto input = InputOf(poseA, poseB);
    // With margins of 0.04 and 0 the reach is 0.06, and the limit, which Bullet wants squared, is
    // 0.0036.
    const float reach = a.getMargin() + b.getMargin() + kContactReach;
    input.m_maximumDistanceSquared = reach * reach;
    btGjkPairDetector(&a, &b, &simplex, &penetration).getClosestPoints(input, sink, nullptr);
}

template <class F>
void ForEachTriangleNear(const Volume& convex, const Volume& triangles, F visit) {
    // The search box is in the triangles' own space and grows by the contact reach, so that
    // triangles about to be met are found too.
    btDbvtVolume near = convex.BoxAt(triangles.pose().inverseTimes(convex.pose()));
    near.Expand(ToBullet(Vec3(kContactReach)));
    triangles.ForEachTriangle(near, [&](const btVector3* corners) {
        btTriangleShape triangle(corners[0], corners[1], corners[2]);
        // Bullet's default margin would make the triangle thicker than it is.
        triangle.setMargin(0);
        visit(triangle);
    });
}

/// Each test is written for one order of its two kinds.
bool IsSwapped(const Volume& a, const Volume& b) {
    // Triangles go last, and a capsule goes before a box. Two volumes of triangles would be
    // swapped without end, hence the limit of one in a pair.
    return a.kind() == Kind::Triangles || (a.kind() == Kind::Box && b.kind() == Kind::Capsule);
}

std::optional<RayEntry> CastRayAtTriangles(const Volume& volume, const btVector3& from, const btVector3& to) {
    // Poses keep lengths, so a fraction found in the volume's space holds for the world ray as
    // well.
    const btVector3 ends[]{volume.pose().invXform(from), volume.pose().invXform(to)};
    const btVector3 ray = ends[1] - ends[0];
    std::optional<RayEntry> nearest;
    volume.ForEachTriangle(btDbvtVolume::FromPoints(ends, 2), [&](const btVector3* corners) {
        const btVector3 normal = (corners[1] - corners[0]).cross(corners[2] - corners[0]);
        const float approach = normal.dot(ray);
        // Faces seen from behind or edge-on are passed over. For a floor at y = 0 with a unit
        // normal up, a ray from y = 2 to y = -2 has approach -4 and fraction -2 / -4 = 0.5.
        if (approach >= 0)
            return;
        const float fraction = normal.dot(corners[0] - ends[0]) / approach;
        if (fraction < 0 || fraction > (nearest ? nearest->fraction : 1))
            return;
        const btVector3 point = ends[0] + ray * fraction;
        // A little slack, so that no ray slips between two triangles.
        const float slack = -1e-4f * normal.length2();
        // The three terms add up to normal.length2(), and a negative one puts the point beyond
        // that edge. The slack is thus a ten-thousandth of the sum, whatever the triangle's size.
        for (int i = 0; i < 3; ++i) {
            if ((corners[i] - point).cross(corners[(i + 1) % 3] - point).dot(normal) < slack)
                return;
        }
        nearest = RayEntry{fraction, volume.pose().getBasis() * normal.normalized()};
    });
    return nearest;
}

}  // namespace

bool Overlap(const Volume& a, const Volume& b) {
    if (!Intersect(a.box(), b.box()))
        return false;
    if (IsSwapped(a, b))
        return Overlap(b, a);
    if (a.kind() == Kind::Capsule && b.kind() == Kind::Box)
        return CapsuleAtBox(a, b).Overlaps();
    if (b.kind() != Kind::Triangles)
        return ConvexOverlap(a.convex(), a.pose(), b.convex(), b.pose());

    bool found = false;
    ForEachTriangleNear(a, b, [&](const btTriangleShape& triangle) {
        // The visitor cannot end the walk, so after the first overlap the remaining triangles skip
        // the costly test.
        found = found || ConvexOverlap(a.convex(), a.pose(), triangle, b.pose());
    });
    return found;
}

void FindContacts(const Volume& a, const Volume& b, ContactSink& sink) {
    if (IsSwapped(a, b)) {
        SwappedSink swapped(sink);
        FindContacts(b, a, swapped);
    } else if (b.kind() == Kind::Triangles) {
        ForEachTriangleNear(a, b, [&](const btTriangleShape& triangle) {
            ConvexContact(a.convex(), a.pose(), triangle, b.pose(), sink);
        });
    } else if (a.kind() == Kind::Box && b.kind() == Kind::Box) {
        // The casts rely on a volume of kind Box holding a btBoxShape.
        btBoxBoxDetector(static_cast<const btBoxShape*>(&a.convex()), static_cast<const btBoxShape*>(&b.convex()))
            .getClosestPoints(InputOf(a.pose(), b.pose()), sink, nullptr);
    } else if (a.kind() != Kind::Capsule || b.kind() != Kind::Box || !CapsuleAtBox(a, b).AddContacts(sink)) {
        ConvexContact(a.convex(), a.pose(), b.convex(), b.pose(), sink);
    }
}

std::optional<RayEntry> CastRay(const Volume& volume, const btVector3& from, const btVector3& to) {
    if (volume.kind() == Kind::Triangles)
        return CastRayAtTriangles(volume, from, to);

    // The ray is a sphere of radius zero that moves while the volume stands still.
    btSphereShape point(0);
    const btTransform start(btQuaternion::getIdentity(), from);
    const btTransform end(btQuaternion::getIdentity(), to);
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult result;
    result.m_fraction = 1;
    result.m_subSimplexCastEpsilon = 1e-7f;
    const bool hit = btSubsimplexConvexCast(&point, &volume.convex(), &simplex)
                         .calcTimeOfImpact(start, end, volume.pose(), volume.pose(), result);
    // A fraction of 0 means the ray starts in or on the volume, which is no hit. A normal near
    // zero could not be normalized.
    if (!hit || result.m_fraction <= 0 || result.m_fraction > 1 || result.m_normal.fuzzyZero())
        return {};
    return RayEntry{result.m_fraction, result.m_normal.normalized()};
}

}  // namespace ember
