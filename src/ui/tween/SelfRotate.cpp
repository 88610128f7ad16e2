/*
 * Turns an object about its axis by `speed` each frame; frame time is not read, so faster frames
 * spin it faster.
 */
#include "ui/tween/SelfRotate.h"

#include "platform/content/Fields.h"

namespace ember {

void SelfRotate::Describe(Fields<SelfRotate>& fields) {
    fields.Add("rotate", &SelfRotate::rotate);
    fields.Add("speed", &SelfRotate::speed);
}
REGISTER_COMPONENT(SelfRotate);

void SelfRotate::OnFrame() {
    transform().Rotate(rotate, speed);
}

}  // namespace ember
