/*
 * Builds, drives and tears down the one running world. s_Current points at it, and static
 * functions such as roots and Quit reach it through current(), which throws when there is none.
 * Use looks a facility up with FindService and, if the slot is empty, makes it and hands it to
 * AddService, which also lists it for ForEachSystem if it is a System. RunFrame then calls clock,
 * lifecycle, scheduler and systems in a fixed order.
 */
#include "platform/scene/World.h"

#include "platform/scene/Clock.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/Scheduler.h"

namespace ember {
namespace {

World* s_Current = nullptr;

template <class Send>
void SendToAllRunning(Send send) {
    for (const Ref<SceneObject>& root : World::roots(Inactive::Skip)) {
        for (const Ref<Component>& component : root->GetAllInChildren<Component>()) {
            // Checked just before each call, since an earlier handler may have stopped this
            // component.
            if (component->running())
                Guard([&] { send(*component); }, component.get());
        }
    }
}

}  // namespace

World::World() {
    if (s_Current)
        throw std::logic_error("a second world");
    // Set before the first Use, which looks its services up through current() and would throw
    // without it.
    s_Current = this;
    // Made first, so that they go last.
    Use<Clock>();
    Use<Lifecycle>();
    Use<Scheduler>();
}

World::~World() {
    SendToAllRunning([](Component& component) { component.OnAppQuit(); });
    Use<Lifecycle>().RemoveAll();
    // These are raw pointers to services that the loop below frees, so they go first.
    m_Systems.clear();
    while (!m_Services.empty()) {
        // Taken off the list before it is freed, so a destructor that calls Use cannot disturb it;
        // a service made that late is freed by a further round.
        auto [index, service] = std::move(m_Services.back());
        m_Services.pop_back();
        service.reset();
        m_ServicesByIndex[index] = nullptr;
    }
    // Last, because the destructors above may still call Use.
    s_Current = nullptr;
}

World& World::current() {
    if (!s_Current)
        throw std::logic_error("there is no world");
    return *s_Current;
}

std::vector<Ref<SceneObject>> World::roots(Inactive inactive) {
    std::vector<Ref<SceneObject>> found;
    for (SceneObject* root : Use<Lifecycle>().roots()) {
        if (!root->destroyed() && (root->activeSelf() || inactive == Inactive::Include))
            found.emplace_back(root);
    }
    return found;
}

template <class F>
void World::ForEachSystem(F call) {
    for (std::size_t i = 0; i < m_Systems.size(); ++i)  // One may make another.
        Guard([&] { call(*m_Systems[i]); });
}

void World::RunFrame() {
    Clock& clock = Use<Clock>();
    Lifecycle& lifecycle = Use<Lifecycle>();
    Scheduler& scheduler = Use<Scheduler>();

    clock.BeginFrame();
    ForEachSystem([](System& system) { system.BeginFrame(); });
    lifecycle.RunStarts();

    while (clock.NextStep()) {
        const float step = clock.step;
        lifecycle.RunPhysicsStep();
        ForEachSystem([step](System& system) { system.Simulate(step); });
    }

    ForEachSystem([](System& system) { system.DispatchEvents(); });
    lifecycle.RunFrame();
    scheduler.RunCalls();
    scheduler.RunRoutines(false);
    ForEachSystem([](System& system) { system.Animate(); });
    lifecycle.RunLateFrame();
    scheduler.RunRoutines(true);

    lifecycle.RemoveDestroyed();
    Use<SceneLoader>().RunRequests();
    ForEachSystem([](System& system) { system.EndFrame(); });
}

void World::SetPaused(bool paused) {
    SendToAllRunning([paused](Component& component) { component.OnAppPause(paused); });
}

void World::SetFocused(bool focused) {
    SendToAllRunning([focused](Component& component) { component.OnAppFocus(focused); });
}

void World::Quit(std::string error) {
    World& world = current();
    world.m_Quitting = true;
    // The first sentence wins: after Quit(), Quit("a") and Quit("b") the error is "a".
    if (world.m_QuitError.empty())
        world.m_QuitError = std::move(error);
}

std::size_t World::NewServiceIndex() {
    // Counts for the whole program, not per world: a type keeps its index when a later world
    // starts with an empty table.
    static std::size_t count = 0;
    return count++;
}

void* World::FindService(std::size_t index) {
    const std::vector<void*>& services = current().m_ServicesByIndex;
    return index < services.size() ? services[index] : nullptr;
}

void World::AddService(std::size_t index, std::shared_ptr<void> service, System* system) {
    World& world = current();
    if (index >= world.m_ServicesByIndex.size())
        world.m_ServicesByIndex.resize(index + 1);
    world.m_ServicesByIndex[index] = service.get();
    world.m_Services.emplace_back(index, std::move(service));
    if (system)
        world.m_Systems.push_back(system);
}

}  // namespace ember
