/*
 * Copies an effect template into the scene and times its removal; the path form loads the template
 * and passes it on.
 */
#include "level/SpawnEffect.h"

#include "core/DelayDestroy.h"
#include "core/ResourceManager.h"

namespace ember {

Ref<SceneObject> SpawnEffect(Ref<SceneObject> effect, Ref<Transform> parent, const Vec3& position, float lifeTime) {
    if (!effect)
        return {};
    const Ref<SceneObject> copy = Instantiate(effect, {parent, position});
    // A template that already has a DelayDestroy keeps that one, with its time overwritten.
    copy->GetOrAdd<DelayDestroy>()->lifeTime = lifeTime;
    return copy;
}

Ref<SceneObject> SpawnEffect(std::string_view path, Ref<Transform> parent, const Vec3& position, float lifeTime) {
    return SpawnEffect(ResourceManager::Load<SceneObject>(path), parent, position, lifeTime);
}

}  // namespace ember
