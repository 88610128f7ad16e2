/*
 * Heads straight for the current point each frame and, once within 0.2 units of it, turns to the
 * next, going from the last back to the first.
 */
#include "levelend/yard/MovePathObj.h"

#include "platform/content/Fields.h"

namespace ember {

void MovePathObj::Describe(Fields<MovePathObj>& fields) {
    fields.Require("pointsParent", &MovePathObj::pointsParent);
    fields.Add("focusDir", &MovePathObj::focusDir);
    fields.Add("moveSpeed", &MovePathObj::moveSpeed);
    // An empty list would make the modulo in OnFrame divide by zero.
    fields.Check([](const MovePathObj& mover) -> std::string {
        return mover.pointsParent && mover.pointsParent->childList().empty() ? "pointsParent has no points" : "";
    });
}
REGISTER_COMPONENT(MovePathObj);

void MovePathObj::OnStart() {
    // Points that hung under the mover would travel with it and stay out of reach, so they become
    // its siblings.
    pointsParent->SetParent(transform().parent());
    points = pointsParent->children();
}

void MovePathObj::OnFrame() {
    if (ArrivedAt(GetCurTargetPos()))
        m_Index = (m_Index + 1) % points.size();
    const Vec3 direction = Normalized(GetCurTargetPos() - transform().position());
    transform().Translate(direction * moveSpeed * Time::deltaTime());
    // Height is dropped to keep the object upright; on a purely vertical way it keeps its
    // rotation.
    if (const Vec3 level{direction.x, 0, direction.z}; focusDir && Length(level) > kTinyLength)
        transform().setRotation(LookRotation(level));
}

Vec3 MovePathObj::GetCurTargetPos() const {
    return m_Index < points.size() ? points[m_Index]->position() : Vec3(0);
}

bool MovePathObj::ArrivedAt(const Vec3& position) const {
    constexpr float kArrivalDistance = 0.2f;
    return Distance(transform().position(), position) < kArrivalDistance;
}

}  // namespace ember
