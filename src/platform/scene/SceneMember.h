#pragma once

#include "platform/scene/Ref.h"

#include <memory>

namespace ember {

class Component;
class SceneObject;
class Transform;

/// Whether a look-up goes into inactive objects.
enum class Inactive { Skip, Include };

/// What objects and components share: a place in the tree, and the look-ups from there.
/// A look-up matches subclasses and interfaces, and never finds what has been destroyed.
class SceneMember : public Tracked {
public:
    SceneObject& object() const { return *m_Object; }
    Transform& transform() const;

    /// On this object.
    template <class T>
    Ref<T> Get() const {
        return Cast<T>(FindFirst(Matches<T>, Reach::Self));
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return CastAll<T>(FindAll(Matches<T>, Reach::Self));
    }
    /// On the direct parent only.
    template <class T>
    Ref<T> GetOnParent() const {
        return Cast<T>(FindFirst(Matches<T>, Reach::Parent));
    }
    /// On this object or the nearest above it, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        return Cast<T>(FindFirst(Matches<T>, Reach::Ancestors));
    }
    /// On this object or below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Inactive inactive = Inactive::Skip) const {
        return Cast<T>(FindFirst(Matches<T>, Below(inactive)));
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Inactive inactive = Inactive::Skip) const {
        return CastAll<T>(FindAll(Matches<T>, Below(inactive)));
    }

    /// These three look only while `cache` is empty, and keep what they find in it.
    template <class T>
    Ref<T> Cached(Ref<T>& cache) const {
        return cache ? cache : cache = Get<T>();
    }
    template <class T>
    Ref<T> CachedInParents(Ref<T>& cache) const {
        return cache ? cache : cache = GetInParents<T>();
    }
    template <class T>
    Ref<T> CachedInChildren(Ref<T>& cache) const {
        return cache ? cache : cache = GetInChildren<T>();
    }

    /// On an active object the new component's OnCreate and OnActivate run inside this call.
    template <class T>
    Ref<T> Add() const {
        auto component = std::make_unique<T>();
        Ref<T> added(*component);
        Attach(std::move(component));
        return added;
    }
    template <class T>
    Ref<T> GetOrAdd() const {
        const Ref<T> found = Get<T>();
        return found ? found : Add<T>();
    }
    /// The component held in `cache`, added to this object on first use.
    template <class T>
    T& AddOnce(Ref<T>& cache) const {
        if (!cache)
            cache = Add<T>();
        return *cache;
    }
    void Attach(std::unique_ptr<Component> component) const;

protected:
    SceneObject* m_Object = nullptr;

private:
    enum class Reach { Self, Parent, Ancestors, ActiveTree, WholeTree };
    using Match = bool (*)(Component*);

    static Reach Below(Inactive inactive) { return inactive == Inactive::Skip ? Reach::ActiveTree : Reach::WholeTree; }
    Component* FindFirst(Match match, Reach reach) const;
    std::vector<Component*> FindAll(Match match, Reach reach) const;

    template <class T>
    static bool Matches(Component* component) {
        return dynamic_cast<T*>(component) != nullptr;
    }
    template <class T, class C>
    static Ref<T> Cast(C* component) {
        return component ? Ref<T>(dynamic_cast<T*>(component), *component) : Ref<T>();
    }
    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
        std::vector<Ref<T>> refs;
        refs.reserve(components.size());
        for (Component* component : components)
            refs.push_back(Cast<T>(component));
        return refs;
    }
};

/// Destroys an object with all below it, or one component, now or after a delay of game time. Refs test false at
/// once; OnDeactivate and OnRemove run when the frame ends. Does nothing for an empty Ref.
void Destroy(Ref<SceneMember> target, float delay = 0);

}  // namespace ember
