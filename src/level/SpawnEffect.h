#pragma once

#include "platform/scene/SceneObject.h"

namespace ember {

/// Seconds of game time that a one-shot effect lives.
inline constexpr float kEffectLifeTime = 3;

/// Plays a copy of an effect at a world position, then destroys it. The parent may be empty. With no template
/// nothing happens, and the result is empty.
Ref<SceneObject> SpawnEffect(Ref<SceneObject> effect, Ref<Transform> parent, const Vec3& position,
                             float lifeTime = kEffectLifeTime);
/// The same for the template at a resource path.
Ref<SceneObject> SpawnEffect(std::string_view path, Ref<Transform> parent, const Vec3& position,
                             float lifeTime = kEffectLifeTime);

}  // namespace ember
