#pragma once

#include "platform/physics/Pair.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

namespace ember {

class ContactReports;
struct PhysicsSettings;

/// Knows which shapes are near each other, and which of those touch. Only a shape that changes makes it work.
class Broadphase {
public:
    /// Whether a shape that leaves ends its touches and hits aloud.
    enum class Parting { Silent, Reported };

    Broadphase(const PhysicsSettings& settings, ContactReports& reports) : m_Settings(settings), m_Reports(reports) {}

    /// Takes in a shape that is new or has moved. Its pairs are judged anew by the next PairUp.
    void Update(ShapeProxy& shape, bool refiltered);
    void Remove(ShapeProxy& shape, Parting parting);
    /// To be called after a round of Update, before any shape goes.
    void PairUp();
    /// Reports the touches of one step.
    void ReportTouches();

    /// The shapes that may reach into a box or lie on a line, the older first.
    std::vector<ShapeProxy*> Near(const btDbvtVolume& box) const;
    std::vector<ShapeProxy*> Along(const btVector3& from, const btVector3& to) const;

private:
    enum class Meeting { None, Touch, Hit };

    Meeting HowTheyMeet(const ShapeProxy& a, const ShapeProxy& b) const;
    void Repair(ShapeProxy& shape);
    void Join(ShapeProxy& one, ShapeProxy& other, bool solid);
    void Part(PairPtr pair, Parting parting);
    void Stir(const PairPtr& pair, const ShapeProxy& mover);

    const PhysicsSettings& m_Settings;
    ContactReports& m_Reports;
    btDbvt m_Tree;
    int m_AddedSinceBalanced = 0;
    std::vector<ShapeProxy*> m_ToRepair;
    std::vector<ShapeProxy*> m_Moved;
    std::vector<PairPtr> m_Watched;
};

}  // namespace ember
