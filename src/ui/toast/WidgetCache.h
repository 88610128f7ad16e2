#pragma once

#include "platform/scene/Component.h"

#include <map>

#include <typeindex>

namespace ember {

/// Keeps objects by a component type and a key, and makes those that are missing.
class WidgetCache : public Component {
public:
    using Dict = std::map<std::string, Ref<SceneObject>>;
    using Factory = std::function<Ref<SceneObject>()>;

    template <class T>
    Dict& GetDict() {
        return m_Dict[typeid(T)];
    }

    /// The object kept under the key. When there is none, or it is destroyed, a new one is made and activated.
    template <class T>
    Ref<SceneObject> GetCache(const Factory& getNewObj, const std::string& key, bool& newObj) {
        newObj = !GetDict<T>()[key];
        if (newObj) {
            const Ref<SceneObject> made = getNewObj();
            made->SetActive(true);
            GetDict<T>()[key] = made;
        }
        return GetDict<T>()[key];
    }
    template <class T>
    Ref<SceneObject> GetCache(Ref<SceneObject> pref, const std::string& key, bool& newObj) {
        return GetCache<T>([pref] { return Instantiate(pref); }, key, newObj);
    }

private:
    std::map<std::type_index, Dict> m_Dict;
};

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
