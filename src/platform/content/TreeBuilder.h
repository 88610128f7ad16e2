#pragma once

#include "platform/content/TypeInfo.h"

namespace ember {

/// A scene that is built and waits, dormant, to be entered.
struct BuiltScene {
    std::vector<SceneObject*> roots;
    bool outlivesLoads = false;
};

/// Turns content into dormant trees of objects: first the objects and components, then the fields, so that a
/// reference may point anywhere in the file.
class TreeBuilder {
public:
    static std::string ScenePath(std::string_view name) { return "Scenes/" + std::string(name); }
    static BuiltScene BuildScene(std::string_view name);
    static SceneObject& BuildTemplate(const Node& node, std::string_view name);
    /// Fails on the first component whose fields break its own rules. A template that is only used may do that.
    static void Check(SceneObject& root);
    /// A dormant copy, under `parent` when there is one.
    static SceneObject& Copy(SceneObject& source, Transform* parent, CopyMap& copies);

private:
    struct Assignment {
        Component* component;
        std::string_view field;
        const Node* value;
    };

    TreeBuilder() = default;

    void AddObjects(const Node& list, Transform* parent);
    SceneObject& AddObject(const Node& node, Transform* parent, std::string_view defaultName);
    void Apply(const Node& node, SceneObject& object);
    void ApplyProperty(std::string_view property, const Node& value, SceneObject& object);
    void ApplyComponent(std::string_view type, const Node& value, SceneObject& object);
    void ApplyOverride(const Node& entry, SceneObject& object);
    /// Fields are read last, but a rectangle's `pos` moves its object, and so must come before `repeat` does.
    void ReadWidgetPosition(SceneObject& object);
    void Finish();
    void Assign(const Assignment& assignment);

    static void InheritLayer(SceneObject& object, int layer);
    static SceneObject& CopyObjects(SceneObject& source, Transform* parent, CopyMap& copies);

    std::vector<SceneObject*> m_Roots;
    std::vector<Assignment> m_Assignments;
};

/// The template as `use` takes it, without the checks of LoadTemplate. Null when it is missing.
SceneObject* LoadUncheckedTemplate(std::string_view path);

}  // namespace ember
