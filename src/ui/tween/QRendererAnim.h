#pragma once

#include "platform/math/Color.h"
#include "ui/tween/AnimBase.h"

namespace ember {

class Renderer;

/// Tweens colours. One whose start cannot be read starts from white.
class QRendererAnim : public AnimBase {
public:
    /// A property of the renderer's own copy of its material; see Material::PropertyId.
    RoutineId ColorAnim(Ref<Renderer> renderer, int propertyID, Color targetColor, float time, Action onEnd = {});
    RoutineId ColorAnim(std::function<void(Color)> setColorFunc, std::function<Color()> getColorFunc, Color targetColor,
                        float time, Action onEnd = {});

    static Color ColorLerpFunc(Color a, Color b, float value) { return Lerp(a, b, value); }

    using AnimBase::StopAnim;
    /// Stops every tween. The callbacks stay due.
    void StopAnim() { StopAllAnim(); }
};

}  // namespace ember
