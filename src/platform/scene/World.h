#pragma once

#include "platform/scene/Component.h"

#include <typeindex>

namespace ember {

/// A facility that takes part in the frame. It joins when World::Use first makes it.
class System {
public:
    virtual ~System() = default;

    /// First in the frame: input.
    virtual void BeginFrame() {}
    /// Each physics step, after every OnPhysicsStep.
    virtual void Simulate(float /*step*/) {}
    /// After the physics steps, before every OnFrame.
    virtual void DispatchEvents() {}
    /// After the routines, before every OnLateFrame.
    virtual void Animate() {}
    /// Last in the frame, after removals and scene loads.
    virtual void EndFrame() {}
};

/// Everything that runs: the objects, the clock and the facilities. One exists at a time.
class World {
public:
    World();
    /// Runs OnAppQuit, removes every object, then frees what Use made, the newest first.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();

    /// The world's one T, made on first use. State that lasts as long as the app lives here.
    template <class T>
    static T& Use() {
        static const std::size_t index = NewServiceIndex();
        if (void* found = FindService(index))
            return *static_cast<T*>(found);
        auto made = std::make_shared<T>();
        System* system = nullptr;
        if constexpr (std::derived_from<T, System>)
            system = made.get();
        AddService(index, made, system);
        return *made;
    }

    /// The first T in any loaded scene. It walks the whole tree: keep the result.
    template <class T>
    static Ref<T> Find(Inactive inactive = Inactive::Skip) {
        for (const Ref<SceneObject>& root : roots(inactive)) {
            if (const Ref<T> found = root->GetInChildren<T>(inactive))
                return found;
        }
        return {};
    }
    static std::vector<Ref<SceneObject>> roots(Inactive inactive = Inactive::Include);

    /// Advances everything by 1/60 s. It draws nothing.
    void RunFrame();
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    /// Asks the program to end after this frame. An error makes it print that sentence and end as a failure.
    static void Quit(std::string error = {});
    bool quitting() const { return m_Quitting; }
    const std::string& quitError() const { return m_QuitError; }

private:
    static std::size_t NewServiceIndex();
    static void* FindService(std::size_t index);
    static void AddService(std::size_t index, std::shared_ptr<void> service, System* system);

    template <class F>
    void ForEachSystem(F call);

    std::vector<void*> m_ServicesByIndex;
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> m_Services;  ///< In the order made.
    std::vector<System*> m_Systems;
    bool m_Quitting = false;
    std::string m_QuitError;
};

}  // namespace ember
