/*
 * Queues scene loads and carries them out when RunRequests is called: Advance builds the scene's
 * tree and Enter puts it among the loaded ones. An async load is built in one run and entered in
 * the next, while other loads do both in one run. Building comes before any change to the loaded
 * scenes, so a scene that fails to build leaves them as they were. The Scenes functions for
 * loading and unloading forward to the World's SceneLoader.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/content/ResourceTree.h"
#include "platform/scene/Lifecycle.h"
#include "platform/scene/World.h"
#include "platform/services/Format.h"
#include "platform/services/Log.h"

namespace ember {
namespace {

constexpr float kProgressOnceBuilt = 0.9f;

}  // namespace

// Objects made before the first load belong to a scene with no name.
SceneLoader::SceneLoader() : m_LastId(World::Use<Lifecycle>().activeScene) {
    // Not outliving loads, this nameless scene goes with the first single load. Later ids count up
    // from its id.
    m_Loaded.push_back({m_LastId, "", false});
}

std::shared_ptr<SceneLoad> SceneLoader::Request(std::string name, LoadMode mode, bool async) {
    m_Pending.push_back({std::move(name), mode, async, std::make_shared<SceneLoad>()});
    return m_Pending.back().load;
}

void SceneLoader::RunRequests() {
    // The queue is emptied before the loop, so a request made by a hook during a load goes into
    // the new queue and waits for the next run.
    for (Pending& pending : std::exchange(m_Pending, {})) {
        // Stays true if Advance throws, so a failed load is reported as done and is not queued
        // again.
        bool done = true;
        if (!Guard([&] { done = Advance(pending); }))
            pending.load->failed = true;
        if (done) {
            pending.load->progress = 1;
            pending.load->isDone = true;
        } else {
            m_Pending.push_back(std::move(pending));
        }
    }
}

bool SceneLoader::Advance(Pending& pending) {
    if (!pending.built) {
        if (!Scenes::Exists(pending.name)) {
            Log::Error(Format("There is no scene '{}'.", pending.name));
            pending.load->failed = true;
            return true;
        }
        pending.built = TreeBuilder::BuildScene(pending.name);
        pending.load->progress = kProgressOnceBuilt;
        if (pending.async)
            return false;
    }
    Enter(pending.name, pending.mode, *pending.built);
    return true;
}

template <class Predicate>
void SceneLoader::UnloadIf(Predicate unload) {
    for (const Loaded& scene : m_Loaded) {
        // The scenes are destroyed while their ids are still listed; the entries are erased only
        // after the loop.
        if (unload(scene))
            World::Use<Lifecycle>().DestroyScene(scene.id);
    }
    std::erase_if(m_Loaded, unload);
}

void SceneLoader::Enter(const std::string& name, LoadMode mode, const BuiltScene& built) {
    Lifecycle& lifecycle = World::Use<Lifecycle>();
    const int id = ++m_LastId;
    if (mode == LoadMode::Single) {
        // The new id becomes active before the old scenes are torn down, so a root object created
        // during that teardown joins the new scene.
        lifecycle.activeScene = id;
        m_ActiveName = name;
        UnloadIf([](const Loaded& scene) { return !scene.outlivesLoads; });
        lifecycle.RemoveDestroyed();
    }
    // Listed only after UnloadIf, whose predicate would otherwise match the new scene too.
    m_Loaded.push_back({id, name, built.outlivesLoads});
    lifecycle.Wake(built.roots, id);
}

void SceneLoader::Unload(std::string_view name) {
    // Takes every loaded scene of this name, such as one added twice.
    UnloadIf([name](const Loaded& scene) { return scene.name == name; });
    Log::Info(Format("Unloaded '{}'.", name));
}

bool SceneLoader::IsLoaded(std::string_view name) const {
    return std::ranges::find(m_Loaded, name, &Loaded::name) != m_Loaded.end();
}

bool Scenes::Exists(std::string_view name) {
    return Resources::FindFile(TreeBuilder::ScenePath(name), ".yaml").has_value();
}

const std::string& Scenes::active() {
    return World::Use<SceneLoader>().activeName();
}

bool Scenes::IsLoaded(std::string_view name) {
    return World::Use<SceneLoader>().IsLoaded(name);
}

void Scenes::Load(std::string name, LoadMode mode) {
    World::Use<SceneLoader>().Request(std::move(name), mode, false);
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(std::string name, LoadMode mode) {
    return World::Use<SceneLoader>().Request(std::move(name), mode, true);
}

void Scenes::LoadNow(const std::string& name, LoadMode mode) {
    World::Use<SceneLoader>().LoadNow(name, mode);
}

void Scenes::Unload(std::string_view name) {
    World::Use<SceneLoader>().Unload(name);
}

}  // namespace ember
