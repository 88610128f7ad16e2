#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ember {

template <class T>
class Ref;

/// Something that a Ref can point at. Main thread only.
class Tracked {
public:
    Tracked();
    virtual ~Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the call of Destroy on; the memory stays until the frame ends.
    bool destroyed() const { return s_Slots[m_Slot].destroyed; }

    /// Makes a callback safe to keep: it is skipped once this owner is destroyed.
    template <class F>
    auto Bind(F callback) const;
    /// The same for a method of this owner: `Bind(&Door::OnOpened)`.
    template <class T, class R, class... Args>
    auto Bind(R (T::*method)(Args...));

protected:
    void MarkDestroyed() { s_Slots[m_Slot].destroyed = true; }

private:
    template <class>
    friend class Ref;

    struct Slot {
        std::uint32_t generation = 1;
        bool destroyed = false;
    };

    [[noreturn]] static void ThrowUnreachable(const std::type_info& refType, bool empty);

    static inline std::vector<Slot> s_Slots;
    std::uint32_t m_Slot;
};

/// A checked pointer. It tests false once its target is destroyed, and throws when followed to one that is gone.
/// T may be incomplete, and may be an interface that the target implements.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target, const Tracked& owner)
        : m_Target(target), m_Slot(owner.m_Slot), m_Generation(Tracked::s_Slots[owner.m_Slot].generation) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U& target) : Ref(&target, target) {}

    template <std::derived_from<Tracked> U>
    requires std::convertible_to<U*, T*> Ref(U* target) : Ref(target ? Ref(target, *target) : Ref()) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : m_Target(other.reachable() ? other.m_Target : nullptr), m_Slot(other.m_Slot),
          m_Generation(other.m_Generation) {}

    explicit operator bool() const { return reachable() && !Tracked::s_Slots[m_Slot].destroyed; }
    /// The target, or null when this tests false.
    T* get() const { return *this ? m_Target : nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!reachable())
            Tracked::ThrowUnreachable(typeid(Ref), m_Generation == 0);
        return m_Target;
    }

    /// The target as a U; empty when it is none.
    template <class U>
    Ref<U> As() const {
        Ref<U> cast;
        if ((cast.m_Target = dynamic_cast<U*>(get()))) {
            cast.m_Slot = m_Slot;
            cast.m_Generation = m_Generation;
        }
        return cast;
    }

    /// The target's memory is still there, though it may have been destroyed in this frame.
    bool reachable() const { return m_Target && Tracked::s_Slots[m_Slot].generation == m_Generation; }

    friend bool operator==(const Ref& a, const Ref& b) {
        return a.m_Slot == b.m_Slot && a.m_Generation == b.m_Generation;
    }
    friend bool operator==(const Ref& ref, std::nullptr_t) { return !ref; }

private:
    template <class>
    friend class Ref;

    T* m_Target = nullptr;
    std::uint32_t m_Slot = 0;
    std::uint32_t m_Generation = 0;
};

template <std::derived_from<Tracked> T>
Ref(T*) -> Ref<T>;
template <std::derived_from<Tracked> T>
Ref(T&) -> Ref<T>;

template <class F>
auto Tracked::Bind(F callback) const {
    return [owner = Ref<const Tracked>(*this), callback = std::move(callback)](auto&&... args) mutable {
        if (owner)
            callback(std::forward<decltype(args)>(args)...);
    };
}

template <class T, class R, class... Args>
auto Tracked::Bind(R (T::*method)(Args...)) {
    return [owner = Ref<T>(static_cast<T*>(this)), method](Args... args) {
        if (owner)
            ((*owner).*method)(std::forward<Args>(args)...);
    };
}

}  // namespace ember
