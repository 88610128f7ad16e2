/*
 * Finds which shapes are near each other and keeps a shared Pair for each two that may hit or
 * touch. Update files a shape's box, with some slack, in a Bullet tree and notes that it moved.
 * PairUp then repairs the pairs of shapes that outgrew their boxes or changed filter, and stirs
 * the pairs of those that moved. Stirred solid pairs wake bodies, while trigger pairs go on a
 * watch list that ReportTouches works through. A pair sits in the lists of both its shapes, so
 * Join and Part change both.
 */
#include "platform/physics/Broadphase.h"

#include "platform/physics/BodyProxy.h"
#include "platform/physics/ContactReports.h"
#include "platform/physics/Narrowphase.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/ShapeProxy.h"

namespace ember {
namespace {

/// A shape moves this far before its neighbours are looked for again.
constexpr float kSlack = 0.15f;
constexpr int kFewLeaves = 16;

struct Collector final : btDbvt::ICollide {
    using ICollide::Process;
    void Process(const btDbvtNode* leaf) override { shapes.push_back(static_cast<ShapeProxy*>(leaf->data)); }

    std::vector<ShapeProxy*> Sorted() {
        // The order in which the tree yields leaves depends on how it was built and balanced;
        // sorting by id makes the results repeatable.
        std::ranges::sort(shapes, {}, &ShapeProxy::id);
        return std::move(shapes);
    }

    std::vector<ShapeProxy*> shapes;
};

btDbvtVolume Grown(btDbvtVolume box, float by) {
    box.Expand(btVector3(by, by, by));
    return box;
}

/// What a body carries would push it along for ever.
bool Carries(const BodyProxy* body, const ShapeProxy& shape) {
    // A shape with a dynamic body of its own is not carried, even when it lies below the other in
    // the hierarchy.
    return body && !shape.dynamicBody() && shape.collider().transform().IsChildOf(body->owner().transform());
}

bool ArePaired(const ShapeProxy& a, const ShapeProxy& b) {
    // Both shapes list the pair, so searching the shorter list is enough: three entries for a
    // crate rather than hundreds for the floor.
    if (a.pairs.size() > b.pairs.size())
        return ArePaired(b, a);
    return std::ranges::any_of(a.pairs, [&](const PairPtr& pair) { return &pair->Other(a) == &b; });
}

}  // namespace

void Broadphase::Update(ShapeProxy& shape, bool refiltered) {
    const btDbvtVolume& box = shape.volume().box();
    btDbvtVolume loose = Grown(box, kSlack);
    m_Moved.push_back(&shape);
    if (!shape.leaf) {
        // The tree keeps the grown box, so small movements need no change to it.
        shape.leaf = m_Tree.insert(loose, &shape);
        ++m_AddedSinceBalanced;
    } else if (!shape.leaf->volume.Contain(Grown(box, kContactReach))) {
        m_Tree.update(shape.leaf, loose);
    } else if (!refiltered) {
        // The shape still fits its loose box with contact reach to spare, so its set of neighbours
        // stands. It remains in m_Moved, as its contacts may have changed.
        return;
    }
    m_ToRepair.push_back(&shape);
}

void Broadphase::Remove(ShapeProxy& shape, Parting parting) {
    // Part takes the pair out of this list, which is what ends the loop.
    while (!shape.pairs.empty())
        Part(shape.pairs.back(), parting);
    if (shape.leaf)
        m_Tree.remove(std::exchange(shape.leaf, nullptr));
}

void Broadphase::PairUp() {
    // A level is loaded in order along its track, which grows the tree into a list.
    if (m_AddedSinceBalanced > kFewLeaves + m_Tree.m_leaves / 4) {
        // With 100 leaves this happens once more than 16 + 25 shapes were added since the last
        // time.
        m_Tree.optimizeTopDown(4);
        m_AddedSinceBalanced = 0;
    }
    // Repair comes first, so that pairs it has just made are stirred below as well.
    for (ShapeProxy* shape : m_ToRepair)
        Repair(*shape);
    m_ToRepair.clear();
    for (const ShapeProxy* shape : m_Moved) {
        for (const PairPtr& pair : shape->pairs)
            Stir(pair, *shape);
    }
    m_Moved.clear();
}

Broadphase::Meeting Broadphase::HowTheyMeet(const ShapeProxy& a, const ShapeProxy& b) const {
    // Two shapes without any body also compare equal here, so fixed scenery does not meet fixed
    // scenery, not even as a trigger.
    if (a.body() == b.body() || !m_Settings.Meet(a.collider().object().layer(), b.collider().object().layer()))
        return Meeting::None;
    if (a.volume().kind() == Volume::Kind::Triangles && b.volume().kind() == Volume::Kind::Triangles)
        return Meeting::None;
    // Tested before the dynamic check, so a kinematic body can still touch a trigger.
    if (a.collider().isTrigger() || b.collider().isTrigger())
        return Meeting::Touch;
    if (!a.dynamicBody() && !b.dynamicBody())
        return Meeting::None;
    const bool joined = a.body() && b.body() && a.body()->IsJoinedTo(*b.body());
    return joined || Carries(a.dynamicBody(), b) || Carries(b.dynamicBody(), a) ? Meeting::None : Meeting::Hit;
}

void Broadphase::Repair(ShapeProxy& shape) {
    // Goes backwards because Part erases the current entry, which shifts only those already seen.
    for (std::size_t i = shape.pairs.size(); i-- > 0;) {
        const PairPtr& pair = shape.pairs[i];
        const ShapeProxy& other = pair->Other(shape);
        if (!Intersect(shape.leaf->volume, other.leaf->volume) ||
            HowTheyMeet(shape, other) != (pair->solid ? Meeting::Hit : Meeting::Touch))
            Part(pair, Parting::Reported);
    }
    // The shape finds itself too; HowTheyMeet rules that out, since both sides have the same body.
    for (ShapeProxy* other : Near(shape.leaf->volume)) {
        const Meeting meeting = HowTheyMeet(shape, *other);
        if (meeting != Meeting::None && !ArePaired(shape, *other))
            Join(shape, *other, meeting == Meeting::Hit);
    }
}

void Broadphase::Join(ShapeProxy& one, ShapeProxy& other, bool solid) {
    // The lower id becomes a, so a pair looks the same whichever shape found the other.
    ShapeProxy& a = one.id() < other.id() ? one : other;
    ShapeProxy& b = one.id() < other.id() ? other : one;
    const auto pair = std::make_shared<Pair>(Pair{&a, &b, a.collider(), b.collider(), {a.id(), b.id()}, solid});
    a.pairs.push_back(pair);
    b.pairs.push_back(pair);
}

// The pair is taken by value: callers pass an element of the very list that is erased from here,
// and this copy keeps the pair alive.
void Broadphase::Part(PairPtr pair, Parting parting) {
    for (ShapeProxy* shape : {pair->a, pair->b}) {
        // A body that was resting on the other shape has to notice that its support is gone, or it
        // would sleep on in mid-air.
        if (BodyProxy* body = shape->dynamicBody(); body && pair->solid && pair->met)
            body->Disturb();
        std::erase(shape->pairs, pair);
    }
    if (parting == Parting::Reported)
        m_Reports.Update(pair, false);
    // m_Watched may still share this pair, so it must not go on pointing at shapes that may be
    // gone. The report above comes first because it may need them.
    pair->a = pair->b = nullptr;
}

void Broadphase::Stir(const PairPtr& pair, const ShapeProxy& mover) {
    if (!pair->solid) {
        pair->moved = true;
        // The flag means the pair is already in m_Watched and keeps it from being listed twice.
        if (!std::exchange(pair->watched, true))
            m_Watched.push_back(pair);
    } else if (BodyProxy* body = mover.dynamicBody()) {
        // Wake rather than Disturb: a body's own movement must not reset its rest time, or it
        // would never settle.
        body->Wake();
    } else if (BodyProxy* pushed = pair->Other(mover).dynamicBody()) {
        // The solver takes all that is not dynamic to stand still, so the old points no longer hold.
        if (pair->manifold)
            pair->manifold->clearManifold();
        pushed->Disturb();
    }
}

void Broadphase::ReportTouches() {
    std::erase_if(m_Watched, [this](const PairPtr& pair) {
        if (pair->parted())
            return true;
        // The costly overlap test runs only for pairs that moved; the others keep their last
        // answer.
        const bool touches =
            std::exchange(pair->moved, false) ? Overlap(pair->a->volume(), pair->b->volume()) : pair->met;
        const bool heard =
            touches && (pair->a->collider().object().HearsTouchStay() || pair->b->collider().object().HearsTouchStay());
        // A change is reported once, a lasting touch each time while one of the objects listens
        // for it.
        if (heard || touches != pair->met)
            m_Reports.Update(pair, touches);
        // Must agree with whether the pair stays listed, or Stir would add it twice or not at all.
        pair->watched = heard;
        return !heard;
    });
}

std::vector<ShapeProxy*> Broadphase::Near(const btDbvtVolume& box) const {
    Collector collector;
    // The tree compares loose boxes, so the result can include shapes that are close but do not
    // reach in.
    m_Tree.collideTV(m_Tree.m_root, box, collector);
    return collector.Sorted();
}

std::vector<ShapeProxy*> Broadphase::Along(const btVector3& from, const btVector3& to) const {
    Collector collector;
    btDbvt::rayTest(m_Tree.m_root, from, to, collector);
    return collector.Sorted();
}

}  // namespace ember
