#pragma once

#include "platform/scene/Component.h"

namespace ember {

class QTransformAnim;

/// Something that a smelter can melt: iron, the nail or a weapon.
class MeltItem : public Component {
public:
    /// Shrinks away and is destroyed. The tween runs on the smelter's tool, so it goes on whoever holds the item.
    void Melt(QTransformAnim& transformAnim);
};

}  // namespace ember
