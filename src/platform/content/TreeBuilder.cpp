/*
 * Builds object trees from YAML nodes in two phases. AddObjects and AddObject create objects,
 * apply properties at once and queue component fields in m_Assignments; Finish then settles the
 * layers and reads the queued fields, when the whole tree stands and references can be resolved. A
 * `use` copies a finished template through Copy, which also works in two passes, and
 * InstantiateMember uses the same Copy while the game runs. Nodes are held by address, in the
 * queue and as the source of each object, so they must outlive both.
 */
#include "platform/content/TreeBuilder.h"

#include "platform/content/ObjectPaths.h"
#include "platform/content/Resources.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"
#include "platform/services/Format.h"

namespace ember {
namespace {

// The properties that ApplyProperty knows, besides component names. ApplyOverride also uses the
// list to tell a property from a field. `use` and `repeat` are absent because AddObject and
// AddObjects deal with them.
const std::vector<std::string> kProperties{"name", "at", "turn", "scale", "layer", "tag", "active", "children", "set"};

// A capital first letter is what tells a component name from an object property. The cast matters
// because std::isupper is undefined for negative char values.
bool IsCapitalised(std::string_view name) {
    return !name.empty() && std::isupper(static_cast<unsigned char>(name.front()));
}

/// Copies of an object in a row, a grid or a ring.
struct Repeat {
    int count = 1;
    std::optional<Vec3> grid;
    Vec3 step;
    Vec3 stagger;
    Vec3 turn;

    static void Describe(Fields<Repeat>& fields) {
        fields.Add("count", &Repeat::count);
        fields.Add("grid", &Repeat::grid);
        fields.Add("step", &Repeat::step);
        fields.Add("stagger", &Repeat::stagger);
        fields.Add("turn", &Repeat::turn);
    }

    // A grid takes precedence over `count`, and its sizes lose their fractions: 3 by 2 by 2 gives
    // 12 copies.
    int total() const { return grid ? int(grid->x) * int(grid->y) * int(grid->z) : count; }

    Vec3 Offset(int index) const {
        // In a row every second copy is shifted: with step (2,0,0) and stagger (0,0,1), index 3
        // lands at (6,0,1).
        if (!grid)
            return step * float(index) + stagger * float(index % 2);
        const glm::ivec3 size(*grid);
        // x runs fastest, then y, then z. In a grid of 3 by 2 by 2, index 7 is cell (1,0,1), and
        // as y + z is odd it also gets the stagger.
        const glm::ivec3 cell(index % size.x, index / size.x % size.y, index / (size.x * size.y));
        return step * Vec3(cell) + stagger * float((cell.y + cell.z) % 2);
    }

    void Place(SceneObject& object, int index) const {
        Transform& transform = object.transform();
        const Quat rotation = FromEuler(turn * float(index));
        // The rotation applies to the local position as well as to the object's own rotation, so
        // an object that stands away from its parent's origin travels round it, which makes the
        // ring. The offset is added afterwards and is not turned.
        transform.SetLocalPose(rotation * transform.localPosition() + Offset(index),
                               rotation * transform.localRotation(), transform.localScale());
        std::string name = object.name();
        // Only the first mark is replaced, and the numbers start at 1: "Lamp#" becomes "Lamp1" for
        // index 0.
        if (const std::size_t mark = name.find('#'); mark != std::string::npos)
            object.setName(name.replace(mark, 1, std::to_string(index + 1)));
    }
};

// Looks up the object's actual class. An unregistered one is a mistake in the program rather than
// in the content, hence logic_error and not ContentError.
const ComponentType& TypeOf(const Component& component) {
    const ComponentType* type = ComponentType::Find(component);
    if (!type)
        throw std::logic_error(TypeName(typeid(component)) + " is not a registered component, and cannot be copied");
    return *type;
}

Component& AddComponent(SceneObject& object, const ComponentType& type) {
    std::unique_ptr<Component> made = type.make();
    // The reference is taken before Attach gets the ownership, since `made` is null after the
    // move.
    Component& component = *made;
    object.Attach(std::move(made));
    return component;
}

}  // namespace

BuiltScene TreeBuilder::BuildScene(std::string_view name) {
    const Node* file = Resources::LoadNode(ScenePath(name));
    if (!file)
        throw ContentError(Format("There is no scene '{}'.", name));
    file->AllowKeys({"objects", "outlivesLoads"});
    TreeBuilder builder;
    builder.AddObjects(file->Require("objects"), nullptr);
    builder.Finish();
    // The check comes after Finish: before it, the queued fields have not been read, and required
    // ones could look empty.
    for (SceneObject* root : builder.m_Roots)
        Check(*root);
    const Node* outlives = file->Find("outlivesLoads");
    return {builder.m_Roots, outlives && outlives->AsBool()};
}

SceneObject& TreeBuilder::BuildTemplate(const Node& node, std::string_view name) {
    if (const Node* repeat = node.Find("repeat"))
        repeat->Fail("a template has one root: repeat its children");
    TreeBuilder builder;
    SceneObject& root = builder.AddObject(node, nullptr, name);
    // AddObject gives the default name to a new object only. A root that comes from `use` carries
    // its template's name, so it is renamed here unless the node names it.
    if (!node.Find("name"))
        root.setName(std::string(name));
    builder.Finish();
    return root;
}

void TreeBuilder::Check(SceneObject& root) {
    ObjectPaths::ForEachInTree(root, [](SceneObject& object) {
        for (const auto& component : object.components()) {
            const TypeInfo& info = TypeOf(*component).info();
            // dynamic_cast to void* yields the address of the most derived object, which is the
            // `self` that TypeInfo expects. The address of the Component part may differ from it.
            if (const std::string problem = info.Problem(dynamic_cast<void*>(component.get())); !problem.empty())
                object.m_Source->Fail(Format("{} of {}: {}", info.name, object.path(), problem));
        }
    });
}

void TreeBuilder::AddObjects(const Node& list, Transform* parent) {
    for (const Node& node : list.items()) {
        const Node* repeatNode = node.Find("repeat");
        if (!repeatNode) {
            AddObject(node, parent, "Object");
            continue;
        }
        const auto repeat = ReadAs<Repeat>(*repeatNode);
        for (int index = 0; index < repeat.total(); ++index) {
            // Each copy is built from the node afresh and queues its own assignments, so
            // references are resolved for each copy by itself.
            SceneObject& copy = AddObject(node, parent, "Object");
            ReadWidgetPosition(copy);
            repeat.Place(copy, index);
        }
    }
}

void TreeBuilder::ReadWidgetPosition(SceneObject& object) {
    const auto isPosition = [&](const Assignment& assignment) {
        // Compares the holder by address, so that the `pos` of a child stays in the queue for
        // Finish.
        return assignment.field == "pos" && &assignment.component->object() == &object;
    };
    for (const Assignment& assignment : m_Assignments) {
        if (isPosition(assignment))
            Assign(assignment);
    }
    // Left in the queue, `pos` would be read again in Finish, over the place that the repeat has
    // given the copy.
    std::erase_if(m_Assignments, isPosition);
}

SceneObject& TreeBuilder::AddObject(const Node& node, Transform* parent, std::string_view defaultName) {
    SceneObject* object = nullptr;
    if (const Node* use = node.Find("use")) {
        SceneObject* source = nullptr;
        try {
            source = LoadUncheckedTemplate(use->text());
        } catch (const ContentError& error) {
            // Reports a fault inside the template at the `use` entry that asked for it.
            use->Fail(error.what());
        }
        if (!source)
            use->FailUnknown("template", use->text(), Resources::List(".yaml"));
        CopyMap copies;
        object = &Copy(*source, parent, copies);
    } else {
        object = &World::Use<Lifecycle>().NewObject(std::string(defaultName), parent);
    }
    // A root copied by `use` now answers to the node that uses it, so Check reports its faults
    // there. Objects below it keep the nodes of the template.
    object->m_Source = &node;
    if (!parent)
        m_Roots.push_back(object);
    for (const Node& entry : node.entries()) {
        if (entry.key() != "use" && entry.key() != "repeat" && entry.key() != "set")
            ApplyProperty(entry.key(), entry, *object);
    }
    // `set` waits until the other entries are done, wherever it stands in the map, so that its
    // paths can reach children and components that this node adds.
    if (const Node* overrides = node.Find("set"))
        ApplyProperty("set", *overrides, *object);
    return *object;
}

// Takes the entries in the order they are written. `use` and `repeat` are not handled here and
// fail as unknown properties.
void TreeBuilder::Apply(const Node& node, SceneObject& object) {
    for (const Node& entry : node.entries())
        ApplyProperty(entry.key(), entry, object);
}

void TreeBuilder::ApplyProperty(std::string_view property, const Node& value, SceneObject& object) {
    Transform& transform = object.transform();
    if (IsCapitalised(property)) {
        ApplyComponent(property, value, object);
    } else if (property == "name") {
        object.setName(value.text());
    } else if (property == "at") {
        transform.setLocalPosition(ReadAs<Vec3>(value));
    } else if (property == "turn") {
        transform.setLocalRotation(ReadAs<Quat>(value));
    } else if (property == "scale") {
        transform.setLocalScale(ReadAs<Vec3>(value));
    } else if (property == "layer") {
        object.m_Layer = ReadLayer(value);
        // Keeps InheritLayer from replacing the layer, even when the one named is 0.
        object.m_NamesLayer = true;
    } else if (property == "tag") {
        object.setTag(value.text());
    } else if (property == "active") {
        object.m_ActiveSelf = value.AsBool();
    } else if (property == "children") {
        AddObjects(value, &transform);
    } else if (property == "set") {
        for (const Node& entry : value.entries())
            ApplyOverride(entry, object);
    } else {
        value.FailUnknown("object property", property, kProperties);
    }
}

// A list adds a new component for each of its items. A map changes the component of that type if
// the object has one, and adds one otherwise; this is how a node adjusts what its template brought
// along.
void TreeBuilder::ApplyComponent(std::string_view typeName, const Node& value, SceneObject& object) {
    const ComponentType* type = ComponentType::Find(typeName);
    if (!type)
        value.FailUnknown("component", typeName, ComponentType::names());
    const auto assign = [this](Component& component, const Node& fields) {
        // Nothing is read yet: a field may refer to an object that comes later in the file.
        for (const Node& field : fields.entries())
            m_Assignments.push_back({&component, field.key(), &field});
    };
    if (value.isList()) {
        for (const Node& fields : value.items())
            assign(AddComponent(object, *type), fields);
        return;
    }
    const auto& present = object.components();
    // The registry holds one entry per type, so comparing addresses matches the exact class and
    // not a class derived from it.
    const auto found = std::ranges::find(present, type, [](const auto& component) { return &TypeOf(*component); });
    assign(found != present.end() ? **found : AddComponent(object, *type), value);
}

void TreeBuilder::ApplyOverride(const Node& entry, SceneObject& object) {
    const auto [owner, member] = ObjectPaths::SplitLast(entry.key(), '.');
    if (owner.empty()) {  // "Path" or "Path/Component"
        const auto [path, type] = ObjectPaths::SplitLast(member, '/');
        // An object goes before a component: "Door/Light" means the child Light of Door if there
        // is one, and otherwise the Light component on Door, which ApplyComponent adds when it is
        // absent.
        if (ComponentType::Find(type) && !ObjectPaths::FindBelow(object, entry, member))
            ApplyComponent(type, entry, ObjectPaths::RequireBelow(object, entry, path));
        else
            Apply(entry, ObjectPaths::RequireBelow(object, entry, member));
        return;
    }

    // For "Door/Light.active" the object "Door/Light" is tried first. If there is none, but Door
    // has a Light component, `active` is taken as a field of that component.
    const bool isProperty = std::ranges::count(kProperties, member) > 0;
    const auto [path, type] = ObjectPaths::SplitLast(owner, '/');
    if (SceneObject* target = isProperty ? ObjectPaths::FindBelow(object, entry, owner) : nullptr) {
        ApplyProperty(member, entry, *target);
    } else if (Component* component =
                   ObjectPaths::FindComponent(ObjectPaths::RequireBelow(object, entry, path), type)) {
        // Queued behind the fields that the node itself gave, so the override is read later and
        // wins.
        m_Assignments.push_back({component, member, &entry});
    } else if (isProperty || ComponentType::Find(member)) {
        // Also takes a component after a dot, as in "Door.Light". A property arrives here when its
        // owner was not found above, and RequireBelow then reports that path.
        ApplyProperty(member, entry, ObjectPaths::RequireBelow(object, entry, owner));
    } else if (ComponentType::Find(type)) {
        entry.Fail(Format("'{}' has no {}", path.empty() ? object.name() : path, type));
    } else {
        entry.FailUnknown("component", type, ComponentType::names());
    }
}

// The fields are read in the order they were queued, so where a component's field was given twice,
// the later value stays.
void TreeBuilder::Finish() {
    for (SceneObject* root : m_Roots)
        InheritLayer(*root, 0);
    for (const Assignment& assignment : m_Assignments)
        Assign(assignment);
}

void TreeBuilder::Assign(const Assignment& assignment) {
    const auto& [component, field, value] = assignment;
    // `enabled` is set on the component directly and not looked up among the fields that its class
    // describes.
    if (field == "enabled") {
        component->setEnabled(value->AsBool());
    } else {
        const ReadScope scope{&component->object(), m_Roots};
        TypeOf(*component).info().ReadField(dynamic_cast<void*>(component), field, *value, scope);
    }
}

// A named layer also passes down: under a root without one, a child that names layer 3 gives 3 to
// its own unnamed children, while their siblings at the root's level of inheritance get 0.
void TreeBuilder::InheritLayer(SceneObject& object, int layer) {
    if (!object.m_NamesLayer)
        object.m_Layer = layer;
    for (Transform* child : object.transform().childList())
        InheritLayer(child->object(), object.m_Layer);
}

// The map of copies must be complete before the fields are copied. A reference to a later sibling
// would otherwise find no counterpart yet.
SceneObject& TreeBuilder::Copy(SceneObject& source, Transform* parent, CopyMap& copies) {
    SceneObject& root = CopyObjects(source, parent, copies);
    ObjectPaths::ForEachInTree(source, [&](SceneObject& object) {
        for (const auto& from : object.components()) {
            // Find answers null for components that CopyObjects left out, being destroyed or below
            // a destroyed child.
            if (SceneMember* to = copies.Find(from.get()))
                TypeOf(*from).info().CopyFields(dynamic_cast<void*>(from.get()), dynamic_cast<void*>(to), copies);
        }
    });
    return root;
}

SceneObject& TreeBuilder::CopyObjects(SceneObject& source, Transform* parent, CopyMap& copies) {
    SceneObject& copy = World::Use<Lifecycle>().NewObject(source.m_Name, parent);
    copy.m_Tag = source.m_Tag;
    copy.m_Source = source.m_Source;
    copy.m_Layer = source.m_Layer;
    copy.m_NamesLayer = source.m_NamesLayer;
    copy.m_ActiveSelf = source.m_ActiveSelf;
    Transform& from = source.transform();
    copy.transform().SetLocalPose(from.localPosition(), from.localRotation(), from.localScale());
    copies.Add(source, copy);
    copies.Add(from, copy.transform());

    for (const auto& component : source.components()) {
        if (component->destroyed())
            continue;
        Component& made = AddComponent(copy, TypeOf(*component));
        // Copied by hand because CopyFields covers just the described fields.
        made.setEnabled(component->enabled());
        copies.Add(*component, made);
    }
    for (Transform* child : from.childList()) {
        if (!child->destroyed())
            CopyObjects(child->object(), &copy.transform(), copies);
    }
    return copy;
}

// Copies the whole tree below the source's object, even when the source is a single component, and
// then looks up what stands for that source in the copy.
Ref<SceneMember> InstantiateMember(const SceneMember& source, const Placement& placement) {
    CopyMap copies;
    SceneObject& copy = TreeBuilder::Copy(source.object(), nullptr, copies);
    const Ref<SceneMember> result = copies.Find(&source);

    Lifecycle& lifecycle = World::Use<Lifecycle>();
    // The copy was made without a parent and joins one here. The position and rotation follow, so
    // the parent is in place when they are set, and activity is refreshed once the pose is final.
    lifecycle.Link(copy, placement.parent.reachable() ? &*placement.parent : nullptr, lifecycle.activeScene);
    if (placement.position)
        copy.transform().setPosition(*placement.position);
    if (placement.rotation)
        copy.transform().setRotation(*placement.rotation);
    lifecycle.RefreshActivity(copy);
    return result;
}

}  // namespace ember
