/*
 * Shrinks an item to a thousandth over one second, and destroys its object when the tween ends.
 */
#include "levelend/MeltItem.h"

#include "ui/tween/QTransformAnim.h"

namespace ember {

void MeltItem::Melt(QTransformAnim& transformAnim) {
    constexpr float kMeltedScale = 0.001f;
    constexpr float kMeltTime = 1;
    transformAnim.ScaleTo(transform(), Vec3(kMeltedScale), kMeltTime, Bind([this] { Destroy(object()); }));
}

}  // namespace ember
