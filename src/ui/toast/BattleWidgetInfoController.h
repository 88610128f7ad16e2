#pragma once

#include "ui/toast/WidgetCache.h"

namespace ember {

/// The base of controllers that show and hide widgets by key.
class BattleWidgetInfoController : public Component {
public:
    WidgetCache& widgetCache();

    /// The T of the widget with that id, copied from the template when there is none. A new one keeps the template's
    /// local pose, as a canvas is scaled with the screen.
    template <class T>
    Ref<T> ShowObject(const std::string& pId, std::function<void(bool isNew, T&)> init, Ref<SceneObject> pref,
                      Ref<Transform> parent) {
        if (destroyed())
            return {};
        bool isNew = false;
        const Ref<SceneObject> widget = widgetCache().GetCache<T>(pref, pId, isNew);
        widget->transform().SetParent(parent, isNew ? Keep::Local : Keep::World);
        const Ref<T> component = widget->Get<T>();
        Call(init, isNew, *component);
        return component;
    }

    template <class T>
    void HideObject(const std::string& pId) {
        if (destroyed())
            return;
        if (const auto entry = widgetCache().GetDict<T>().extract(pId))
            Destroy(entry.mapped());
    }

private:
    Ref<WidgetCache> m_WidgetCache;
};

}  // namespace ember
