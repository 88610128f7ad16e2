#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Time.h"

namespace ember {

class Collider;
struct Hit;
template <class T>
class Fields;

/// A behaviour or a capability of a scene object. Subclasses override the hooks that they need.
class Component : public SceneMember {
public:
    bool enabled() const { return m_Enabled; }
    /// A disabled component is created like any other, but gets no further hook. Its routines go on.
    void setEnabled(bool enabled);
    /// Between OnActivate and OnDeactivate, and not destroyed.
    bool running() const { return m_Running && !destroyed(); }

    /// The first step runs inside this call. The routine ends with this component or when the object is
    /// deactivated; on an inactive object it does not start.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    /// Delayed calls are not routines, and stay.
    void StopAllRoutines();

    /// Calls back after a delay of game time, active or not, unless this component is destroyed first.
    void CallAfter(float seconds, Action action);
    template <class T>
    void CallAfter(float seconds, void (T::*method)()) {
        CallAfter(seconds, Bind(method));
    }
    void CancelCalls();

private:
    friend class Lifecycle;
    friend class Scheduler;
    friend class SceneMember;
    friend class SceneObject;
    friend class World;

    /// Once, on the first activation, with all content fields set. Children come before their parents.
    virtual void OnCreate() {}
    virtual void OnActivate() {}
    /// Once, before the first frame or physics step.
    virtual void OnStart() {}
    virtual void OnDeactivate() {}
    /// Only after an OnCreate.
    virtual void OnRemove() {}

    // A component that reaches one of these three bodies is taken off that hook's list.
    virtual void OnPhysicsStep() { m_UsesPhysicsStep = false; }
    virtual void OnFrame() { m_UsesFrame = false; }
    virtual void OnLateFrame() { m_UsesLateFrame = false; }

    virtual void OnTouchBegin(Collider& /*other*/) {}
    virtual void OnTouchStay(Collider& /*other*/) { m_UsesTouchStay = false; }
    virtual void OnTouchEnd(Collider& /*other*/) {}
    virtual void OnHitBegin(const Hit& /*hit*/) {}
    virtual void OnHitStay(const Hit& /*hit*/) {}
    virtual void OnHitEnd(const Hit& /*hit*/) {}

    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

    bool m_Enabled = true;
    bool m_Created = false;
    bool m_Running = false;
    bool m_Started = false;
    bool m_Removed = false;
    bool m_HasRoutines = false;
    bool m_UsesPhysicsStep = true;
    bool m_UsesFrame = true;
    bool m_UsesLateFrame = true;
    bool m_UsesTouchStay = true;
    std::uint32_t m_Activations = 0;  ///< Tells the list entries of this activation from stale ones.
};

}  // namespace ember
