/*
 * Chooses the atmosphere that holds for the world. Active environments stand in a RenderScene list
 * in order of activation, and current() gives the last of them, so deactivating that one brings
 * back the one before it. With none active, the RenderScene's own atmosphere serves.
 */
#include "platform/render/Environment.h"

#include "platform/content/Fields.h"
#include "platform/render/RenderScene.h"
#include "platform/scene/World.h"

namespace ember {

void Environment::Describe(Fields<Environment>& fields) {
    fields.Add("lightDirection", &Environment::lightDirection);
    fields.Add("lightColor", &Environment::lightColor);
    fields.Add("ambientSky", &Environment::ambientSky);
    fields.Add("ambientGround", &Environment::ambientGround);
    fields.Add("shadowDistance", &Environment::shadowDistance);
    fields.Add("shadowFloor", &Environment::shadowFloor);
    fields.Add("skyTop", &Environment::skyTop);
    fields.Add("skyHorizon", &Environment::skyHorizon);
    fields.Add("horizon", &Environment::horizon);
    fields.Add("fogStart", &Environment::fogStart);
    fields.Add("fogEnd", &Environment::fogEnd);
}
REGISTER_COMPONENT(Environment);

// The reference is to the live object, so writing through it changes that Environment or the
// RenderScene's atmosphere itself.
Atmosphere& Environment::current() {
    RenderScene& scene = World::Use<RenderScene>();
    return scene.environments.empty() ? scene.atmosphere : *scene.environments.back();
}

void Environment::OnActivate() {
    World::Use<RenderScene>().environments.push_back(this);
}

void Environment::OnDeactivate() {
    std::erase(World::Use<RenderScene>().environments, this);
}

}  // namespace ember
