/*
 * Keeps a loose body calm by clearing its velocity, frame by frame for the first 0.2 seconds and
 * at the start of every hit.
 */
#include "level/track/StayObj.h"

#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"

namespace ember {

REGISTER_COMPONENT(StayObj);

Routine StayObj::IEStay() {
    constexpr float kHoldTime = 0.2f;
    const Ref<RigidBody> body = GetInChildren<RigidBody>();
    for (float timer = 0; timer < kHoldTime;) {
        timer += Time::deltaTime();
        co_await NextFrame{};
        if (body)
            body->setVelocity(Vec3(0));
    }
}

void StayObj::OnHitBegin(const Hit&) {
    // Looks only on this object, while IEStay searches the children too.
    if (const Ref<RigidBody> body = Get<RigidBody>())
        body->setVelocity(Vec3(0));
}

}  // namespace ember
