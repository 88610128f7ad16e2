/*
 * Reuses deactivated objects before copying the template.
 */
#include "core/Pool.h"

#include "platform/content/Fields.h"

namespace ember {

REGISTER_COMPONENT(Pool);

void Pool::Describe(Fields<Pool>& fields) {
    fields.Add("template", &Pool::m_Template);
}

Ref<SceneObject> Pool::Gen() {
    Ref<SceneObject> go;
    // References that no longer lead to an object are discarded on the way.
    while (!go && !inactiveStack.empty()) {
        go = inactiveStack.back();
        inactiveStack.pop_back();
    }
    if (!go) {
        go = Instantiate(m_Template, transform());
        go->transform().setLocalPosition(Vec3(0));
    }
    go->SetActive(true);
    activeSet.push_back(go);
    return go;
}

void Pool::Recycle(Ref<SceneObject> go) {
    std::erase(activeSet, go);
    // A second entry would let Gen hand one object to two callers.
    if (go && std::ranges::find(inactiveStack, go) == inactiveStack.end())
        inactiveStack.push_back(go);
    SetActive(go, false);
}

void Pool::Clear() {
    // The list is emptied first, so a Recycle during destruction cannot disturb this loop.
    for (const Ref<SceneObject>& go : std::exchange(activeSet, {}))
        Destroy(go);
}

}  // namespace ember
