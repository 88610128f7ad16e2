/*
 * Changes scenes behind a cover. LoadScene adds the loading scene and stores the target name; once
 * that scene has started and its show animation has ended, the target begins to load. OnFrame
 * waits for the load, then plays the hide animation and unloads the loading scene.
 */
#include "shell/scenes/LoadingSceneController.h"

#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/World.h"
#include "ui/navigation/NormalSceneLoadingAnim.h"
#include "ui/navigation/ViewController.h"

namespace ember {
namespace {

constexpr char kLoadingScene[] = "LoadingScene";

/// The scene that was asked for, from the request until its load starts.
struct Target {
    std::string name;
};

}  // namespace

void LoadingSceneController::Describe(Fields<LoadingSceneController>& fields) {
    fields.Add("anim", &LoadingSceneController::anim);
}
REGISTER_COMPONENT(LoadingSceneController);

bool LoadingSceneController::busy() {
    // The stored name covers the time before the controller exists, and the instance covers the
    // rest.
    return s_Instance || !World::Use<Target>().name.empty();
}

void LoadingSceneController::LoadScene(const std::string& name) {
    if (busy())
        return;
    GameDebug::LogError("load scene:" + name);
    Scenes::Load(kLoadingScene, LoadMode::Additive);
    World::Use<Target>().name = name;
}

void LoadingSceneController::OnStart() {
    CachedInChildren(anim);
    anim->PlayShowAnimation(nullptr,
                            Bind([this] { m_Load = Scenes::LoadAsync(std::exchange(World::Use<Target>().name, {})); }));
}

void LoadingSceneController::OnFrame() {
    if (!m_Load || !m_Load->isDone)
        return;
    // Dropping the finished load makes the hide animation start only once.
    m_Load.reset();
    anim->PlayHideAnimation([] { Scenes::Unload(kLoadingScene); });
}

}  // namespace ember
