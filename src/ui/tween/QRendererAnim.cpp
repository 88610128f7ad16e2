/*
 * Turns a colour change into a setter and a getter for PlayAnim, either on a material property or
 * on functions that the caller supplies.
 */
#include "ui/tween/QRendererAnim.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/Renderer.h"
#include "platform/services/Format.h"

namespace ember {

REGISTER_COMPONENT(QRendererAnim);

RoutineId QRendererAnim::ColorAnim(Ref<Renderer> renderer, int propertyID, Color targetColor, float time,
                                   Action onEnd) {
    // Asked again at every step, since the renderer can go away during the tween. Without the
    // property the steps do nothing, yet onEnd still comes due.
    const auto hasProperty = [=] { return renderer && renderer->material().HasProperty(propertyID); };
    const auto set = [=](Color color) {
        if (hasProperty())
            renderer->material().SetColor(propertyID, color);
    };
    const auto get = [=] {
        if (hasProperty())
            return renderer->material().GetColor(propertyID);
        GameDebug::LogError(Format("hasProperty:{0}", "False"));
        return kWhite;
    };
    return ColorAnim(set, get, targetColor, time, std::move(onEnd));
}

RoutineId QRendererAnim::ColorAnim(std::function<void(Color)> setColorFunc, std::function<Color()> getColorFunc,
                                   Color targetColor, float time, Action onEnd) {
    // Capturing by reference works because PlayAnim calls the getter once, inside this call, and
    // does not keep it.
    const auto get = [&] { return getColorFunc ? getColorFunc() : kWhite; };
    return PlayAnim(targetColor, time, ColorLerpFunc, std::move(setColorFunc), get, std::move(onEnd));
}

}  // namespace ember
