/*
 * Plays a controller's graph for one animator and turns the result into a pose. Each layer holds a
 * list of visits, oldest first: Enter adds to it, and Advance follows at most one transition per
 * layer, moves times and weights on, and drops the visits that a fully faded-in one covers.
 * Evaluate blends the rest from oldest to newest and lays each layer over the one before. The
 * constructor gives every layer a visit, which the unchecked front() and back() rely on.
 */
#include "platform/animation/AnimatorPlayback.h"

namespace ember {
namespace {

using Controller = AnimatorController;

/// A state that is changed every frame would otherwise pile up stays without end.
constexpr std::size_t kMostVisits = 4;

bool Passes(const Controller::Condition& condition, float value) {
    using Test = Controller::Condition::Test;
    switch (condition.test) {
    case Test::Equal: return value == condition.value;
    case Test::NotEqual: return value != condition.value;
    case Test::Less: return value < condition.value;
    case Test::Greater: return value > condition.value;
    }
    return false;
}

void SampleMotion(const Controller::Motion& motion, double time, AnimatorPlayback::Pose& pose) {
    const float share = motion.clip->Wrap(time);
    for (std::size_t i = 0; i < motion.slots.size(); ++i) {
        // Clearing the entry first makes the clip replace what the layer below gave for this
        // target; targets without a slot keep it.
        PoseOffset& offset = pose[motion.slots[i]] = {};
        for (const AnimationTrack& track : motion.clip->targets[i].tracks)
            track.AddTo(offset, share);
    }
}

void BlendToward(AnimatorPlayback::Pose& pose, const AnimatorPlayback::Pose& other, float weight) {
    for (std::size_t i = 0; i < pose.size(); ++i) {
        pose[i] = {Lerp(pose[i].move, other[i].move, weight), Lerp(pose[i].turn, other[i].turn, weight),
                   Lerp(pose[i].scale, other[i].scale, weight)};
    }
}

}  // namespace

AnimatorPlayback::AnimatorPlayback(Asset<AnimatorController> controller, float startTime)
    : m_Controller(std::move(controller)), m_StartTime(startTime), m_Parameters(m_Controller->parameters.size()),
      m_Layers(m_Controller->layers.size()) {
    Restart();
}

void AnimatorPlayback::setParameter(std::size_t index, float value) {
    m_PoseChanged |= m_Parameters[index] != value;
    m_Parameters[index] = value;
}

void AnimatorPlayback::Restart() {
    for (std::size_t layer = 0; layer < m_Layers.size(); ++layer)
        Enter(layer, 0, m_StartTime, 0);
}

void AnimatorPlayback::Enter(std::size_t layer, std::size_t state, float normalizedTime, float blendSeconds) {
    std::vector<Visit>& visits = m_Layers[layer];
    const bool blends = blendSeconds > 0;
    // When the list is full the second oldest goes, not the oldest, because Evaluate takes the
    // front visit as the base without looking at its weight.
    if (!blends)
        visits.clear();
    else if (visits.size() == kMostVisits)
        visits.erase(visits.begin() + 1);
    visits.push_back({&m_Controller->layers[layer].states[state], normalizedTime, blends ? 0.f : 1.f,
                      blends ? 1 / blendSeconds : 0});
    m_PoseChanged = true;
}

// Needs at least one motion. With thresholds 0, 1 and 3 and a value of 2 the walk stops at 1, and
// the next motion's share is (2 - 1) / (3 - 1) = 0.5. From the last threshold on, both motions are
// the last and the share is 0.
AnimatorPlayback::Mix AnimatorPlayback::MixOf(const Controller::State& state) const {
    const Controller::Motion* first = &state.motions.front();
    const float value = state.motions.size() > 1 ? m_Parameters[state.blendParameter] : 0;
    while (first != &state.motions.back() && first[1].threshold <= value)
        ++first;
    if (first == &state.motions.back())
        return {first, first, 0};
    return {first, first + 1, Clamp01((value - first->threshold) / (first[1].threshold - first->threshold))};
}

bool AnimatorPlayback::IsMoving(const Visit& visit) const {
    return !visit.state->motions.empty() && (visit.time < 1 || MixOf(*visit.state).leadingClip().loop);
}

bool AnimatorPlayback::Holds(const Controller::Transition& transition, const Visit& visit) const {
    return (!transition.after || visit.time >= *transition.after) &&
           std::ranges::all_of(transition.conditions, [&](const Controller::Condition& condition) {
               return Passes(condition, m_Parameters[condition.parameter]);
           });
}

void AnimatorPlayback::FollowTransitions(std::size_t layer) {
    const Controller::Layer& graph = m_Controller->layers[layer];
    // A copy, because Enter may clear or reallocate the vector that it comes from.
    const Visit visit = m_Layers[layer].back();
    const auto take = [&](const Controller::Transition& transition) {
        if (!Holds(transition, visit))
            return false;
        // Triggers are used up only once the whole transition holds. Layers are handled in order,
        // so a later layer no longer sees the trigger in the same step.
        for (const Controller::Condition& condition : transition.conditions) {
            if (m_Controller->parameters[condition.parameter].isTrigger)
                m_Parameters[condition.parameter] = 0;
        }
        Enter(layer, transition.target, 0, transition.blend);
        return true;
    };
    for (const Controller::Transition& transition : graph.anyState) {
        // A condition that stays true would otherwise enter the same state again on every step; a
        // trigger may do so, since it is cleared on use.
        if ((transition.usesTrigger || &graph.states[transition.target] != visit.state) && take(transition))
            return;
    }
    for (const Controller::Transition& transition : visit.state->transitions) {
        if (take(transition))
            return;
    }
}

void AnimatorPlayback::AdvanceVisit(Visit& visit, float seconds, std::vector<std::string>* events) {
    // Judged before the step, so that the step on which a fade or a clip ends still counts as a
    // change.
    m_PoseChanged |= visit.weight < 1 || IsMoving(visit);
    visit.weight = std::min(visit.weight + visit.fadeRate * seconds, 1.f);
    if (visit.state->motions.empty()) {
        visit.time += seconds * visit.state->speed;
        return;
    }
    const Mix mix = MixOf(*visit.state);
    const double before = visit.time;
    visit.time += seconds * visit.state->speed / Lerp(mix.first->clip->length, mix.second->clip->length, mix.share);
    if (!events)
        return;
    const AnimationClip& clip = mix.leadingClip();
    for (const AnimationClip::Event& event : clip.events) {
        // For a loop, this is the event's first passing at or after the start of the step: for an
        // event at 0.25 and a step from 2.2 to 2.3, ceil(1.95) = 2 gives 2.25, which fires. The
        // end of the step is left out, so an event right on it waits for the next one.
        const double due = event.time + (clip.loop ? std::max(std::ceil(before - event.time), 0.0) : 0);
        if (before <= due && due < visit.time)
            events->push_back(event.handler);
    }
}

std::vector<std::string> AnimatorPlayback::Advance(float seconds) {
    std::vector<std::string> events;
    for (std::size_t layer = 0; layer < m_Layers.size(); ++layer) {
        FollowTransitions(layer);
        std::vector<Visit>& visits = m_Layers[layer];
        std::size_t lastFull = 0;
        for (std::size_t i = 0; i < visits.size(); ++i) {
            // Only the newest visit reports events; a state that is fading out moves on in
            // silence.
            AdvanceVisit(visits[i], seconds, i + 1 == visits.size() ? &events : nullptr);
            if (visits[i].weight == 1)
                lastFull = i;
        }
        visits.erase(visits.begin(), visits.begin() + std::ptrdiff_t(lastFull));
    }
    return events;
}

void AnimatorPlayback::Sample(const Visit& visit, Pose& pose) {
    pose = m_Below;
    if (visit.state->motions.empty())
        return;
    const Mix mix = MixOf(*visit.state);
    SampleMotion(*mix.first, visit.time, pose);
    if (mix.share > 0) {
        // Starts from the layer below as well, so that a target that only one of the motions has
        // blends against what lies beneath.
        m_Second = m_Below;
        SampleMotion(*mix.second, visit.time, m_Second);
        BlendToward(pose, m_Second, mix.share);
    }
}

const AnimatorPlayback::Pose& AnimatorPlayback::Evaluate() {
    m_Pose.assign(m_Controller->targets.size(), {});
    for (const std::vector<Visit>& visits : m_Layers) {
        std::swap(m_Below, m_Pose);
        Sample(visits.front(), m_Pose);
        for (std::size_t i = 1; i < visits.size(); ++i) {
            Sample(visits[i], m_Incoming);
            // Eases the linear weight: 0.25 becomes about 0.16.
            BlendToward(m_Pose, m_Incoming, glm::smoothstep(0.f, 1.f, visits[i].weight));
        }
    }
    m_PoseChanged = false;
    return m_Pose;
}

}  // namespace ember
