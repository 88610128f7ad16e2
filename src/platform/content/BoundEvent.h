#pragma once

#include "platform/content/TypeInfo.h"

namespace ember {

/// The handlers that content has bound to an event, as "Path/Component.Handler" or "Component.Handler(3)".
class HandlerList {
public:
    void Read(const Node& node, const ReadScope& scope);
    void CopyFrom(const HandlerList& source, const CopyMap& copies);
    /// A handler whose binding gives no argument gets this one.
    void Call(const HandlerArgument& argument) const;

private:
    struct Binding {
        Ref<Component> target;
        const TypeInfo::Handler* handler;
        HandlerArgument argument;
    };

    std::vector<Binding> m_Bindings;
};

/// An event that content can bind too. A copy keeps what content bound, and not what code added.
template <class... Args>
class BoundEvent : public Event<Args...> {
public:
    HandlerList handlers;

    void Raise(Args... args) const {
        handlers.Call(HandlerArgument{args...});
        Event<Args...>::Raise(args...);
    }
};

/// Calls the declared handler of that name on every component of the object that has one. False when none has.
bool SendToHandlers(SceneObject& object, std::string_view handler, const HandlerArgument& argument = {});

}  // namespace ember
