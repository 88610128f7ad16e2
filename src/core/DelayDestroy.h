#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Destroys its object after a while.
class DelayDestroy : public Component {
public:
    float lifeTime = 3;  ///< Seconds of game time.

    static void Describe(Fields<DelayDestroy>& fields);

private:
    void OnFrame() override;

    float timer = 0;
};

}  // namespace ember
