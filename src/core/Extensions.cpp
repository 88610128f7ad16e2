/*
 * Moves a UI element to a world position, then sets its anchored depth to 10 while keeping the
 * resulting anchored x and y.
 */
#include "core/Extensions.h"

#include "platform/widgets/RectTransform.h"

namespace ember::Extensions {

void SetUIPosition(const SceneMember& uiTrans, const Vec3& worldPos) {
    constexpr float kDepth = 10;
    RectTransform& rect = RectTransform::Of(uiTrans);
    rect.transform().setPosition(worldPos);
    rect.setAnchoredPosition3D({rect.anchoredPosition(), kDepth});
}

}  // namespace ember::Extensions
