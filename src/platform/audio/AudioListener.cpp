/*
 * Keeps the active listeners in a world-wide list in order of activation. When the newest one is
 * deactivated, the one activated before it hears again, and removing one from the middle changes
 * nothing.
 */
#include "platform/audio/AudioListener.h"

#include "platform/content/Fields.h"
#include "platform/scene/World.h"

namespace ember {
namespace {

struct ActiveListeners : std::vector<Ref<AudioListener>> {};

}  // namespace

REGISTER_COMPONENT(AudioListener);

Ref<AudioListener> AudioListener::current() {
    const auto& listeners = World::Use<ActiveListeners>();
    return listeners.empty() ? nullptr : listeners.back();
}

void AudioListener::OnActivate() {
    World::Use<ActiveListeners>().emplace_back(this);
}

void AudioListener::OnDeactivate() {
    std::erase(World::Use<ActiveListeners>(), Ref(this));
}

}  // namespace ember
