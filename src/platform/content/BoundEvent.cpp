/*
 * Binds events to component handlers named in content. Read resolves each text to a target, a
 * handler and an argument, so a wrong name fails while content is read and not when the event is
 * raised. CopyFrom then points the bindings at copied components, and Call runs them.
 * SendToHandlers skips binding and looks the name up at the moment of the call.
 */
#include "platform/content/BoundEvent.h"

#include "platform/content/ObjectPaths.h"
#include "platform/services/Format.h"
#include "platform/services/Parse.h"

namespace ember {
namespace {

HandlerArgument ParseArgument(std::string_view text) {
    if (text == "true" || text == "false")
        return text == "true";
    if (const std::optional<float> number = ParseNumber<float>(text))
        return *number;
    return std::string(text);
}

// The holder's own object comes first, then its parents upwards, then the trees of the scope's
// roots in order. The first match wins.
Component* FindNearest(const ReadScope& scope, std::string_view type) {
    for (Ref<Transform> at = scope.holder ? Ref(scope.holder->transform()) : nullptr; at; at = at->parent()) {
        if (Component* found = ObjectPaths::FindComponent(at->object(), type))
            return found;
    }
    Component* found = nullptr;
    for (SceneObject* root : scope.roots) {
        ObjectPaths::ForEachInTree(
            *root, [&](SceneObject& object) { found = found ? found : ObjectPaths::FindComponent(object, type); });
    }
    return found;
}

// The names of base types are listed too when nothing matches. FailUnknown must not return, as no
// value follows it.
const TypeInfo::Handler& RequireHandler(const Component& component, const Node& where, std::string_view name) {
    const TypeInfo& info = ComponentType::Find(component)->info();
    if (const TypeInfo::Handler* handler = info.FindHandler(name))
        return *handler;
    std::vector<std::string> valid;
    for (const TypeInfo* type = &info; type; type = type->base)
        std::ranges::transform(type->handlers, std::back_inserter(valid), &TypeInfo::Handler::name);
    where.FailUnknown(info.name + " handler", name, valid);
}

}  // namespace

void HandlerList::Read(const Node& node, const ReadScope& scope) {
    m_Bindings.clear();
    // A single text counts as a list of one.
    for (const Node& item : node.isScalar() ? std::span(&node, 1) : node.items()) {
        std::string_view text = item.text();
        HandlerArgument argument;
        // Cut off first, so that a dot or slash inside the argument is not taken for a separator.
        // "Door/Lock.Open(3)" gives the argument 3, then the path "Door", the type "Lock" and the
        // handler "Open".
        if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
            argument = ParseArgument(text.substr(open + 1, text.size() - open - 2));
            text = text.substr(0, open);
        }
        const auto [owner, name] = ObjectPaths::SplitLast(text, '.');
        const auto [path, type] = ObjectPaths::SplitLast(owner, '/');
        Component* target =
            path.empty() ? FindNearest(scope, type) : ObjectPaths::FindComponent(scope.Resolve(item, path), type);
        if (!target)
            item.Fail(Format("no component '{}' is there to take '{}'", type, item.text()));
        m_Bindings.push_back({target, &RequireHandler(*target, item, name), std::move(argument)});
    }
}

void HandlerList::CopyFrom(const HandlerList& source, const CopyMap& copies) {
    m_Bindings = source.m_Bindings;
    for (Binding& binding : m_Bindings) {
        // A target that was not copied along is missing from the map, and the binding goes on
        // pointing at the original.
        if (SceneMember* copy = copies.Find(binding.target.get()))
            binding.target = static_cast<Component*>(copy);
    }
}

void HandlerList::Call(const HandlerArgument& argument) const {
    // Runs over a copy, since a handler may change this very list.
    for (const Binding& binding : std::vector(m_Bindings)) {
        const bool ownArgument = !std::holds_alternative<std::monostate>(binding.argument);
        // The target may have gone since it was bound; its binding is then skipped.
        if (Component* target = binding.target.get())
            Guard([&] { binding.handler->call(*target, ownArgument ? binding.argument : argument); }, target);
    }
}

bool SendToHandlers(SceneObject& object, std::string_view handler, const HandlerArgument& argument) {
    bool taken = false;
    for (const Ref<Component>& component : object.GetAll<Component>()) {
        // An earlier handler in this loop may have destroyed the component.
        const ComponentType* type = component ? ComponentType::Find(*component) : nullptr;
        if (const TypeInfo::Handler* found = type ? type->info().FindHandler(handler) : nullptr) {
            Guard([&] { found->call(*component, argument); }, component.get());
            taken = true;
        }
    }
    return taken;
}

}  // namespace ember
