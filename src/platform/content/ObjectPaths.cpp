/*
 * Finds scene objects and components by the names that content gives them. A path is cut at its
 * slashes and followed step by step, where a plain name may match a direct child or, failing that,
 * something deeper. ReadScope::Resolve also chooses where to start, by searching outward from the
 * object that holds the reference. An ambiguous name is an error at the node that wrote it,
 * whereas a miss inside the helpers comes back as null, so that the caller can decide whether it
 * is an error.
 */
#include "platform/content/ObjectPaths.h"

#include "platform/content/ResourceTree.h"
#include "platform/services/Format.h"

namespace ember {
namespace {

using Objects = std::vector<SceneObject*>;

constexpr std::string_view kTemplatePrefix = "res:";

Objects ChildrenOf(const SceneObject& object) {
    Objects children;
    for (Transform* child : object.transform().childList())
        children.push_back(&child->object());
    return children;
}

/// The one object of that name among these, or else the one anywhere below them.
SceneObject* FindUnique(std::span<SceneObject* const> tops, const Node& where, std::string_view name) {
    Objects found;
    const auto note = [&](SceneObject& object) {
        if (object.name() == name)
            found.push_back(&object);
    };
    // Near matches win: with one Lamp among the tops and another two levels down, the first is
    // taken and nothing is ambiguous.
    for (SceneObject* top : tops)
        note(*top);
    if (found.empty()) {
        // This visits the tops again, but none of them matched, so no object is noted twice.
        for (SceneObject* top : tops)
            ObjectPaths::ForEachInTree(*top, note);
    }
    if (found.size() > 1)
        where.Fail(Format("'{}' could be {} or {}", name, found[0]->path(), found[1]->path()));
    return found.empty() ? nullptr : found.front();
}

// Takes the first step off the path: "a/b/c" gives "a" and leaves "b/c", while "c" gives "c" and
// leaves an empty path, which ends the loop in Follow.
std::string_view TakeName(std::string_view& path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? "" : path.substr(slash + 1);
    return name;
}

SceneObject* ParentOf(const SceneObject& object) {
    const Ref<Transform> parent = object.transform().parent();
    return parent ? &parent->object() : nullptr;
}

// Walks the steps from an object, and stops with null at the first one that leads nowhere, such as
// ".." at a root. A null start gives null, so callers can pass on a failed search untested.
SceneObject* Follow(SceneObject* at, const Node& where, std::string_view path) {
    while (at && !path.empty()) {
        const std::string_view name = TakeName(path);
        if (name == "..")
            at = ParentOf(*at);
        else if (name != ".")
            at = FindUnique(ChildrenOf(*at), where, name);
    }
    return at;
}

[[noreturn]] void FailUnknownObject(std::span<SceneObject* const> tops, const Node& where, std::string_view path) {
    std::vector<std::string> names;
    for (SceneObject* top : tops)
        ObjectPaths::ForEachInTree(*top, [&](SceneObject& object) { names.push_back(object.name()); });
    where.FailUnknown("object", path, names);
}

}  // namespace

SceneObject& ReadScope::Resolve(const Node& where, std::string_view path) const {
    if (path.starts_with(kTemplatePrefix)) {
        path.remove_prefix(kTemplatePrefix.size());
        // The reference is to the shared template itself, not to a new copy of it.
        if (const Ref<SceneObject> root = Resources::LoadTemplate(path))
            return *root;
        where.FailUnknown("template", path, Resources::List(".yaml"));
    }

    std::string_view rest = path;
    const std::string_view first = TakeName(rest);
    SceneObject* start = nullptr;
    if (first == "." || first == "..") {
        start = Follow(holder, where, first);
    } else {
        // Goes up from the holder, and at each level looks below the object before comparing the
        // object's own name. The nearest match wins: from a Door inside a House, Lamp means one
        // below the Door before any other in the House.
        for (SceneObject* above = holder; above && !start; above = ParentOf(*above)) {
            start = FindUnique(ChildrenOf(*above), where, first);
            if (!start && above->name() == first)
                start = above;
        }
        // Reached when there is no holder, or when nothing in its own tree matches.
        if (!start)
            start = FindUnique(roots, where, first);
    }
    // The start is settled by the first name alone. If the rest of the path fails from there, no
    // other start is tried.
    if (SceneObject* found = Follow(start, where, rest))
        return *found;
    FailUnknownObject(roots, where, path);
}

SceneObject* ObjectPaths::FindBelow(SceneObject& start, const Node& where, std::string_view path) {
    return Follow(&start, where, path);
}

SceneObject& ObjectPaths::RequireBelow(SceneObject& start, const Node& where, std::string_view path) {
    if (SceneObject* found = FindBelow(start, where, path))
        return *found;
    FailUnknownObject(ChildrenOf(start), where, path);
}

Component* ObjectPaths::FindComponent(const SceneObject& object, std::string_view type) {
    for (const auto& component : object.components()) {
        const ComponentType* registered = ComponentType::Find(*component);
        // Climbs from the component's own type through its bases, so asking for Prop also finds a
        // Door that inherits Prop. Unregistered components are passed over.
        for (const TypeInfo* info = registered ? &registered->info() : nullptr; info; info = info->base) {
            if (info->name == type)
                return component.get();
        }
    }
    return nullptr;
}

std::pair<std::string_view, std::string_view> ObjectPaths::SplitLast(std::string_view text, char separator) {
    const std::size_t at = text.rfind(separator);
    if (at == std::string_view::npos)
        return {{}, text};
    return {text.substr(0, at), text.substr(at + 1)};
}

void ObjectPaths::ForEachInTree(SceneObject& root, const std::function<void(SceneObject&)>& visit) {
    visit(root);
    for (Transform* child : root.transform().childList())
        ForEachInTree(child->object(), visit);
}

}  // namespace ember
