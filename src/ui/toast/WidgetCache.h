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

}  // namespace ember
