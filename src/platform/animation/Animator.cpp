/*
 * Plays controllers or single clips on a tree of objects. AnimationSystem keeps the list of
 * running animators and advances each one: the playback moves on, a changed pose is written to the
 * transforms, and then the clip's events go to their handlers. The playback is made on first use
 * and the targets are found with the first pose. Poses are offsets from the rest values captured
 * then, so they do not pile up from frame to frame.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/AnimatorPlayback.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/World.h"
#include "platform/services/Log.h"

namespace ember {
namespace {

/// The nearest object of that name or path below the root.
Ref<Transform> FindBelow(Transform& root, const std::string& name) {
    if (name == ".")
        return root;
    // Searches level by level, so a shallow match wins over a deeper one. The queue grows during
    // the walk, which is why it is read by index.
    std::vector<Transform*> queue{&root};
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (const Ref<Transform> found = queue[i]->Find(name))
            return found;
        queue.insert(queue.end(), queue[i]->childList().begin(), queue[i]->childList().end());
    }
    return {};
}

std::optional<std::size_t> FindState(const AnimatorController& controller, int layer, int hash) {
    // The cast turns a negative layer into a huge number, so this one test refuses it as well.
    if (std::size_t(layer) >= controller.layers.size())
        return {};
    const auto& states = controller.layers[layer].states;
    const auto found = std::ranges::find(states, hash, [](const auto& s) { return Animator::StringToHash(s.name); });
    return found == states.end() ? std::nullopt : std::optional(std::size_t(found - states.begin()));
}

}  // namespace

class AnimationSystem : public System {
public:
    void Add(Animator& animator) {
        // An animator that is switched off and on again before the next Animate is still in the
        // list, and the flag keeps it from being added twice.
        if (!std::exchange(animator.m_Listed, true))
            m_Animators.emplace_back(animator);
    }

    void Animate() override {
        std::erase_if(m_Animators, [](const Ref<Animator>& animator) {
            // The assignment clears the flag of an animator that has stopped, so that its next
            // activation can list it again.
            return !animator || !(animator->m_Listed = animator->running());
        });
        if (m_Animators.empty())
            return;
        const Ref<Camera> camera = Camera::main();
        const Vec3 viewpoint = camera ? camera->transform().position() : Vec3();
        const float seconds = Time::deltaTime();
        // An event may add animators, so the list is walked by index.
        for (std::size_t i = 0, count = m_Animators.size(); i < count; ++i) {
            // The count was taken before the loop, so animators added by an event wait for the
            // next call. An event may also have destroyed or stopped one further down the list.
            Animator* animator = m_Animators[i].get();
            if (!animator || !animator->running())
                continue;
            // Animators on the UI layer get no viewpoint, so their range never holds back a pose.
            const bool limited = camera && animator->object().layer() != m_UiLayer;
            Guard([&] { animator->Advance(seconds, limited ? &viewpoint : nullptr); }, animator);
        }
    }

private:
    std::vector<Ref<Animator>> m_Animators;
    int m_UiLayer = Layers::Index("UI");
};

// One animated object and its rest pose. The transform is empty when the object was not found.
struct Animator::Target {
    Ref<Transform> transform;
    Channels channels;
    Vec3 restPosition;
    Quat restRotation;
    Vec3 restScale;
};

void Animator::Describe(Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller);
    fields.Add("clip", &Animator::clip);
    fields.Add("speed", &Animator::speed);
    fields.Add("offset", &Animator::offset);
    fields.Add("scatter", &Animator::scatter);
    fields.Add("range", &Animator::range);
    fields.Check([](const Animator& animator) -> std::string {
        return animator.controller && animator.clip ? "an animator takes a controller or a clip, not both" : "";
    });
}
REGISTER_COMPONENT(Animator);

// The sum wraps in 32 bits, and the result may be a negative int. Hashes are compared for
// equality, so the sign does not matter.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t hash = 2166136261u;  // FNV-1a.
    for (const char letter : name)
        hash = (hash ^ std::uint8_t(letter)) * 16777619u;
    return int(hash);
}

// Defined where Target and AnimatorPlayback are complete types, which destroying the members
// requires.
Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::OnActivate() {
    World::Use<AnimationSystem>().Add(*this);
}

void Animator::OnDeactivate() {
    // Playback starts over when the object itself has gone inactive. If just the component was
    // switched off, it keeps its place.
    if (m_Playback && !object().activeInHierarchy())
        m_Playback->Restart();
}

AnimatorPlayback& Animator::playback() {
    if (!m_Playback) {
        const Vec3 kScatterRates{0.377f, 0.613f, 0.231f};
        // Spreads the starting points of animators by where they stand at first use: x = 10 with y
        // and z at 0 gives 3.77, and so a start of 0.77. Two at the same position stay in step.
        const float scattered = scatter ? glm::fract(Dot(transform().position(), kScatterRates)) : 0;
        m_Playback = std::make_unique<AnimatorPlayback>(controller ? controller : AnimatorController::ForClip(clip),
                                                        offset + scattered);
    }
    return *m_Playback;
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    // Looked up here first so that the warning can give the name; the overload below knows just
    // the hash.
    if (HasState(state, layer))
        Play(StringToHash(state), layer, normalizedTime);
    else
        Log::Warning(object().path() + " has no animation state '" + std::string(state) + "'");
}

void Animator::Play(int stateHash, int layer, float normalizedTime) {
    const auto state = FindState(playback().controller(), layer, stateHash);
    if (!state) {
        Log::Warning(object().path() + " has no animation state with the hash " + std::to_string(stateHash));
        return;
    }
    m_Playback->Enter(layer, *state, normalizedTime, 0);
    // Shown at once, whatever the range, so the old pose does not linger until the next Advance.
    ShowPose();
}

bool Animator::HasState(std::string_view state, int layer) {
    return FindState(playback().controller(), layer, StringToHash(state)).has_value();
}

std::string_view Animator::stateName(int layer) {
    return playback().state(layer).name;
}

float Animator::normalizedTime(int layer) {
    return playback().normalizedTime(layer);
}

bool Animator::isPlaying() {
    return playback().isPlaying(0);
}

bool Animator::HasParameter(std::string_view name) {
    return playback().controller().FindParameter(name).has_value();
}

void Animator::SetFloat(std::string_view name, float value) {
    // An unknown name is ignored without a warning, and GetFloat answers 0 for it; HasParameter
    // tells the cases apart.
    if (const auto index = playback().controller().FindParameter(name))
        m_Playback->setParameter(*index, value);
}

float Animator::GetFloat(std::string_view name) {
    const auto index = playback().controller().FindParameter(name);
    return index ? m_Playback->parameter(*index) : 0;
}

void Animator::Advance(float seconds, const Vec3* viewpoint) {
    const std::vector<std::string> events = playback().Advance(seconds * speed);
    if (m_Playback->poseChanged()) {
        // Compares squares to spare a root: with a range of 10, a distance of 12 is far because
        // 144 is above 100. Far animators still keep time and send events. Just the pose is
        // skipped, except for the first one, which takes them out of the rest pose.
        const bool far = viewpoint && range > 0 && LengthSquared(transform().position() - *viewpoint) > range * range;
        if (!far || m_Targets.empty())
            ShowPose();
    }
    for (const std::string& handler : events) {
        // Handlers run after the pose is in place. One of them may stop this animator, and the
        // remaining events are then dropped.
        if (running() && !SendToHandlers(object(), handler))
            Log::Warning(object().path() + " has no handler for the animation event '" + handler + "'");
    }
}

// Must run before any pose is written, since it takes the current transforms as the rest pose.
// Needs m_Playback to exist.
void Animator::FindTargets() {
    // A skinned mesh makes the objects of its bones when they are first asked for.
    for (const Ref<SkinnedMeshRenderer>& skin : GetAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        skin->bones();
    for (const AnimatorController::Target& wanted : m_Playback->controller().targets) {
        const Ref<Transform> found = FindBelow(transform(), wanted.name);
        if (found) {
            m_Targets.push_back(
                {found, wanted.channels, found->localPosition(), found->localRotation(), found->localScale()});
        } else {
            // An empty entry keeps the list in step with the controller's targets, which ShowPose
            // matches by index.
            m_Targets.emplace_back();
            Log::Fault(object().path() + " has no object '" + wanted.name + "' to animate");
        }
    }
}

void Animator::ShowPose() {
    if (m_Targets.empty())
        FindTargets();
    const AnimatorPlayback::Pose& pose = m_Playback->Evaluate();
    for (std::size_t i = 0; i < pose.size(); ++i) {
        const Target& target = m_Targets[i];
        // Passes over objects that were not found or have been destroyed since.
        if (Transform* posed = target.transform.get()) {
            // Only animated channels are written, so other code may drive the rest of the
            // transform.
            if (target.channels.move)
                posed->setLocalPosition(target.restPosition + pose[i].move);
            // With the rest rotation on the left, the offset turns about the object's own axes at
            // rest.
            if (target.channels.turn)
                posed->setLocalRotation(target.restRotation * FromEuler(pose[i].turn));
            if (target.channels.scale)
                posed->setLocalScale(target.restScale * pose[i].scale);
        }
    }
}

}  // namespace ember
