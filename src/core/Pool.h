#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace ember {

/// Hands out copies of a template, and reuses those that come back.
class Pool : public Component {
public:
    static void Describe(Fields<Pool>& fields);

    void SetTemplate(Ref<SceneObject> go) { m_Template = go; }
    /// The object that came back last, or a new child of this one; active either way.
    Ref<SceneObject> Gen();
    /// Deactivates it for reuse. Giving an object back twice counts once.
    void Recycle(Ref<SceneObject> go);
    /// Destroys the objects that are out.
    void Clear();

private:
    Ref<SceneObject> m_Template;
    std::vector<Ref<SceneObject>> activeSet;
    std::vector<Ref<SceneObject>> inactiveStack;
};

}  // namespace ember
