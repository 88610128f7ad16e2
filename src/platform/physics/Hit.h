#pragma once

#include "platform/physics/Collider.h"

namespace ember {

/// Two solid colliders in contact, as one of them sees it.
struct Hit {
    Ref<Collider> collider;  ///< The other one.
    Vec3 point;
    Vec3 normal;  ///< Points away from the other collider.
};

}  // namespace ember
