#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Moves its object round a loop of points.
class MovePathObj : public Component {
public:
    Ref<Transform> pointsParent;  ///< Its children are the points.
    std::vector<Ref<Transform>> points;
    bool focusDir = true;  ///< It faces the way it goes.
    float moveSpeed = 1;   ///< Units a second.

    static void Describe(Fields<MovePathObj>& fields);

    Vec3 GetCurTargetPos() const;
    bool ArrivedAt(const Vec3& position) const;

private:
    void OnStart() override;
    void OnFrame() override;

    std::size_t m_Index = 0;
};

}  // namespace ember
