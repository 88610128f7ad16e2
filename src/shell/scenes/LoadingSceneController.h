#pragma once

#include "platform/scene/Component.h"

namespace ember {

class NormalSceneLoadingAnim;
struct SceneLoad;

/// Every change of scene goes through here. It lives in the scene "LoadingScene", which covers the screen, swaps the
/// scene below, uncovers it and unloads itself.
class LoadingSceneController : public Component {
public:
    Ref<NormalSceneLoadingAnim> anim;

    static void Describe(Fields<LoadingSceneController>& fields);
    static Ref<LoadingSceneController> instance() { return s_Instance; }

    /// From an accepted LoadScene until its cover has lifted. Whoever changes something on the way out asks first.
    static bool busy();
    /// Dropped, in silence, while busy.
    static void LoadScene(const std::string& name);

private:
    void OnCreate() override { s_Instance = this; }
    void OnStart() override;
    void OnFrame() override;

    static inline Ref<LoadingSceneController> s_Instance;
    std::shared_ptr<const SceneLoad> m_Load;
};

}  // namespace ember
