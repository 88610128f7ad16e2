#pragma once

#include "platform/physics/Pair.h"
#include "platform/scene/SceneObject.h"

namespace ember {

/// The touches and hits of a step, held back until it is over so that their hooks may change anything.
class ContactReports {
public:
    /// Reports what changes, if the pair now meets or not. A pair that meets also stays.
    void Update(const PairPtr& pair, bool meets, const Vec3& point = {}, const Vec3& normal = {});
    /// Touches before hits, and among them the older colliders first.
    void Deliver();

private:
    struct Report {
        PairPtr pair;
        ContactPhase phase;
        Vec3 point;
        Vec3 normal;  ///< From b to a.
        std::size_t sequence;
    };

    static void Send(const Report& report, const Ref<Collider>& own, const Ref<Collider>& other, const Vec3& normal);

    std::vector<Report> m_Reports;
    std::vector<Report> m_Delivering;
};

}  // namespace ember
