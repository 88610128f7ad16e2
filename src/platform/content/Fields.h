#pragma once

#include "platform/content/FieldTraits.h"

#include <bit>

namespace ember {

/// How a class declares, once, what content may set and bind. Loading and copying both go by it.
///
///     void Door::Describe(Fields<Door>& fields) {
///         fields.Inherit<Prop>();
///         fields.Add("speed", &Door::speed);
///         fields.Require("hinge", &Door::hinge);
///         fields.Handler("Open", &Door::Open);
///     }
///     REGISTER_COMPONENT(Door);
///
/// A class with nothing to add writes no Describe, and has what its base declares.
template <class T>
class Fields {
public:
    explicit Fields(TypeInfo& info) : m_Info(info) {}

    template <class Base>
    void Inherit() {
        m_Info.base = &InfoOf<Base>();
        m_Info.toBase = [](void* self) -> void* { return static_cast<Base*>(static_cast<T*>(self)); };
    }

    template <class V, class Owner>
    void Add(const char* name, V Owner::*member) {
        m_Info.fields.push_back({name, std::bit_cast<std::ptrdiff_t>(static_cast<V T::*>(member)), Locate<V>,
                                 detail::ReadErased<V>, detail::CopyErased<V>, nullptr});
    }

    /// A reference, asset, text or list that content must not leave empty.
    template <class V, class Owner>
    void Require(const char* name, V Owner::*member) {
        Add(name, member);
        m_Info.fields.back().isSet = detail::IsSetErased<V>;
    }

    /// A test of the loaded values. It answers what is wrong, or nothing.
    void Check(std::string (*problem)(const T&)) {
        m_Info.checks.emplace_back([problem](const void* self) { return problem(*static_cast<const T*>(self)); });
    }

    /// A method that buttons, toggles, sliders and animation events may call.
    template <class R, class Owner>
    void Handler(const char* name, R (Owner::*method)()) {
        m_Info.handlers.push_back(
            {name, [method](Component& self, const HandlerArgument&) { (static_cast<T&>(self).*method)(); }});
    }
    /// The argument is a bool, a number or a text.
    template <class R, class Owner, class Arg>
    void Handler(const char* name, R (Owner::*method)(Arg)) {
        m_Info.handlers.push_back({name, [method](Component& self, const HandlerArgument& argument) {
                                       using Value = std::remove_cvref_t<Arg>;
                                       using Held = std::conditional_t<std::same_as<Value, int>, float, Value>;
                                       (static_cast<T&>(self).*method)(Value(std::get<Held>(argument)));
                                   }});
    }

private:
    template <class V>
    static void* Locate(void* self, std::ptrdiff_t member) {
        return &(static_cast<T*>(self)->*std::bit_cast<V T::*>(member));
    }

    TypeInfo& m_Info;
};

namespace detail {

template <class T, class Declarer>
void DescribeAs(Fields<T>& fields, void (*describe)(Fields<Declarer>&)) {
    if constexpr (std::same_as<T, Declarer>)
        describe(fields);
    else
        fields.template Inherit<Declarer>();
}

template <class T>
std::unique_ptr<Component> MakeComponent() {
    return std::make_unique<T>();
}

}  // namespace detail

template <class T>
const TypeInfo& InfoOf() {
    static const TypeInfo info = [] {
        TypeInfo made{TypeName(typeid(T))};
        if constexpr (Described<T>) {
            Fields<T> fields(made);
            detail::DescribeAs(fields, &T::Describe);
        }
        return made;
    }();
    return info;
}

}  // namespace ember

/// In the source file of every concrete component, inside its namespace.
#define REGISTER_COMPONENT(Type)                                                                                       \
    [[maybe_unused]] static const bool kRegistered##Type = ::ember::ComponentType::Register(                           \
        {#Type, typeid(Type), ::ember::InfoOf<Type>, ::ember::detail::MakeComponent<Type>})
