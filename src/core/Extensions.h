#pragma once

#include "platform/math/Math.h"

namespace ember {

class SceneMember;

namespace Extensions {

/// Puts a UI element at a world position, then at a fixed depth on its canvas.
void SetUIPosition(const SceneMember& uiTrans, const Vec3& worldPos);

}  // namespace Extensions
}  // namespace ember
