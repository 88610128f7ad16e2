#pragma once

#include "platform/content/Asset.h"
#include "platform/scene/Component.h"

namespace ember {

class AnimationClip;
class AnimatorController;
class AnimatorPlayback;

/// Poses the objects at and below its own, from a controller or a single clip; see docs/content/animation.md.
/// Disabled, it holds its pose and its state. When its object is deactivated it goes back to its first state.
class Animator : public Component {
public:
    Asset<AnimatorController> controller;
    Asset<AnimationClip> clip;  ///< In place of a controller: one state, "Idle", that plays this.
    float speed = 1;
    float offset = 0;      ///< Normalised time at which the first state starts.
    bool scatter = false;  ///< Adds an offset that depends on where the object stands, so that a crowd is out of step.
    float range = 60;      ///< Farther from the camera, states and events go on but nothing is posed. 0: no limit.

    static void Describe(Fields<Animator>& fields);
    static int StringToHash(std::string_view name);

    Animator();
    ~Animator() override;

    /// Enters a state with no blend and shows its pose at once. A state that the layer lacks is logged.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    void Play(int stateHash, int layer = 0, float normalizedTime = 0);
    bool HasState(std::string_view state, int layer = 0);
    /// The state that the layer is in, or is blending into.
    std::string_view stateName(int layer = 0);
    /// Lengths of the clip since the state was entered: it passes 1 at the end, and goes on counting.
    float normalizedTime(int layer = 0);
    /// A clip on the first layer loops or has not yet reached its end.
    bool isPlaying();

    /// A parameter that the controller lacks reads as 0, and setting it does nothing.
    bool HasParameter(std::string_view name);
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, float(value)); }
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

private:
    friend class AnimationSystem;

    void OnActivate() override;
    void OnDeactivate() override;

    AnimatorPlayback& playback();
    void Advance(float seconds, const Vec3* viewpoint);
    void ShowPose();

    struct Target;
    void FindTargets();

    std::unique_ptr<AnimatorPlayback> m_Playback;
    std::vector<Target> m_Targets;  ///< In the order of the controller's targets; found on the first pose.
    bool m_Listed = false;
};

}  // namespace ember
