/*
 * Adds up frame time and destroys the object once the sum reaches lifeTime, which content can set.
 */
#include "core/DelayDestroy.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(DelayDestroy);

void DelayDestroy::Describe(Fields<DelayDestroy>& fields) {
    fields.Add("lifeTime", &DelayDestroy::lifeTime);
}

void DelayDestroy::OnFrame() {
    timer += Time::deltaTime();
    if (timer >= lifeTime)
        Destroy(object());
}

}  // namespace ember
