#pragma once

#include "platform/animation/AnimatorController.h"

namespace ember {

/// One run through a controller: its parameters, the states that it is in, and the pose that they give.
class AnimatorPlayback {
public:
    using Pose = std::vector<PoseOffset>;  ///< In the order of the controller's targets.

    AnimatorPlayback(Asset<AnimatorController> controller, float startTime);

    const AnimatorController& controller() const { return *m_Controller; }
    float parameter(std::size_t index) const { return m_Parameters[index]; }
    void setParameter(std::size_t index, float value);

    /// Puts every layer back into its first state. The parameters stay.
    void Restart();
    void Enter(std::size_t layer, std::size_t state, float normalizedTime, float blendSeconds);
    const AnimatorController::State& state(std::size_t layer) const { return *m_Layers[layer].back().state; }
    float normalizedTime(std::size_t layer) const { return float(m_Layers[layer].back().time); }
    bool isPlaying(std::size_t layer) const { return IsMoving(m_Layers[layer].back()); }

    /// Answers the handlers of the events that were passed.
    std::vector<std::string> Advance(float seconds);
    /// False while Evaluate would give what it gave last.
    bool poseChanged() const { return m_PoseChanged; }
    const Pose& Evaluate();

private:
    /// A stay in a state. It fades in over the earlier ones of its layer, which go once it has its full weight.
    struct Visit {
        const AnimatorController::State* state;
        double time;  ///< Normalised.
        float weight;
        float fadeRate;  ///< Weight a second.
    };
    /// The two motions of a state that its float lies between.
    struct Mix {
        const AnimatorController::Motion* first;
        const AnimatorController::Motion* second;
        float share;  ///< Of the second.

        const AnimationClip& leadingClip() const { return *(share < 0.5f ? first : second)->clip; }
    };

    Mix MixOf(const AnimatorController::State& state) const;
    bool IsMoving(const Visit& visit) const;
    bool Holds(const AnimatorController::Transition& transition, const Visit& visit) const;
    void FollowTransitions(std::size_t layer);
    void AdvanceVisit(Visit& visit, float seconds, std::vector<std::string>* events);
    void Sample(const Visit& visit, Pose& pose);

    Asset<AnimatorController> m_Controller;
    float m_StartTime;
    std::vector<float> m_Parameters;
    std::vector<std::vector<Visit>> m_Layers;
    Pose m_Pose, m_Below, m_Incoming, m_Second;
    bool m_PoseChanged = true;
};

}  // namespace ember
