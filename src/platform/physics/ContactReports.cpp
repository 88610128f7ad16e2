/*
 * Gathers the touches and hits of a step, then sends them to the objects of both colliders. Update
 * compares each answer with the pair's met flag to queue begins, stays and ends; Deliver sorts the
 * queue and calls out through Send.
 */
#include "platform/physics/ContactReports.h"

#include "platform/physics/Hit.h"
#include "platform/physics/RigidBody.h"

namespace ember {
namespace {

bool Runs(const Ref<Collider>& collider) {
    return collider && collider->running();
}

}  // namespace

void ContactReports::Update(const PairPtr& pair, bool meets, const Vec3& point, const Vec3& normal) {
    if (std::exchange(pair->met, meets) != meets)
        m_Reports.push_back({pair, meets ? ContactPhase::Begin : ContactPhase::End, point, normal, m_Reports.size()});
    if (meets)
        m_Reports.push_back({pair, ContactPhase::Stay, point, normal, m_Reports.size()});
}

void ContactReports::Deliver() {
    // Hooks may cause new reports while this list is walked; the swap makes those wait for the
    // next Deliver.
    m_Delivering.swap(m_Reports);
    std::ranges::sort(m_Delivering, {}, [](const Report& report) {
        // False sorts before true, so touches lead. The sequence keeps a pair's Begin ahead of its
        // Stay.
        return std::tuple(report.pair->solid, report.pair->order, report.sequence);
    });
    for (const Report& report : m_Delivering) {
        const Pair& pair = *report.pair;
        if (!Runs(pair.colliderA) || !Runs(pair.colliderB))
            continue;
        Send(report, pair.colliderA, pair.colliderB, report.normal);
        // The second hears it even when the first has just taken itself away, as a pickup does.
        if (Runs(pair.colliderB))
            Send(report, pair.colliderB, pair.colliderA, -report.normal);
    }
    m_Delivering.clear();
}

void ContactReports::Send(const Report& report, const Ref<Collider>& own, const Ref<Collider>& other,
                          const Vec3& normal) {
    SceneObject& object = own->object();
    if (!report.pair->solid) {
        object.SendTouch(report.phase, *other);
        return;
    }
    const Hit hit{other, report.point, normal};
    // Found before the first hook runs, as that hook may change the parents.
    const Ref<RigidBody> body = own->attachedBody();
    object.SendHit(report.phase, hit);
    if (body && &body->object() != &object)
        body->object().SendHit(report.phase, hit);
}

}  // namespace ember
