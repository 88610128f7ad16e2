/*
 * Turns a parsed node into a graph of layers, states and transitions in which references by name
 * have become indices. Parameters are read first, then the names of a layer's states, then what
 * each state holds, since conditions and transitions look names up in lists that must already be
 * filled. Clips add their targets to one list that all layers share. These lists only grow, so
 * indices handed out earlier stay valid when another node is read over the same controller.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/content/Resources.h"

#include <iterator>
#include <sstream>

namespace ember {
namespace {

template <class Named>
std::size_t IndexOf(const std::vector<Named>& list, std::string_view name) {
    return std::size_t(std::ranges::find(list, name, &Named::name) - list.begin());
}

template <class Named>
std::size_t IndexOrAdd(std::vector<Named>& list, const std::string& name) {
    // For a new name this is the old size, which is where push_back puts it: the fourth name gets
    // 3.
    const std::size_t index = IndexOf(list, name);
    if (index == list.size())
        list.push_back({name});
    return index;
}

template <class Named>
std::size_t RequireIndex(const std::vector<Named>& list, std::string_view name, const Node& where, const char* what) {
    const std::size_t index = IndexOf(list, name);
    if (index == list.size()) {
        std::vector<std::string> names;
        for (const Named& item : list)
            names.push_back(item.name);
        where.FailUnknown(what, name, names);
    }
    return index;
}

Asset<AnimationClip> ReadClip(const Node& node) {
    Asset<AnimationClip> clip = ReadAs<Asset<AnimationClip>>(node);
    if (!clip)
        node.Fail("the clip is missing");
    return clip;
}

}  // namespace

Asset<AnimatorController> AnimatorController::ForClip(Asset<AnimationClip> clip) {
    auto controller = std::make_shared<AnimatorController>();
    State& state = controller->layers[0].states.emplace_back(State{"Idle"});
    if (clip)
        state.motions.push_back(controller->MakeMotion(std::move(clip), 0));
    return controller;
}

std::optional<std::size_t> AnimatorController::FindParameter(std::string_view name) const {
    const std::size_t index = IndexOf(parameters, name);
    return index < parameters.size() ? std::optional(index) : std::nullopt;
}

// Links a clip to the shared targets. If the controller has Arm at 0 and the clip names Body and
// Arm, Body is added at 1 and the slots become {1, 0}. Slots must stay parallel to the clip's
// targets, as sampling walks both with one index.
AnimatorController::Motion AnimatorController::MakeMotion(Asset<AnimationClip> clip, float threshold) {
    Motion motion{threshold, std::move(clip)};
    for (const AnimationClip::Target& target : motion.clip->targets) {
        const std::size_t slot = motion.slots.emplace_back(IndexOrAdd(targets, target.name));
        for (const AnimationTrack& track : target.tracks)
            targets[slot].channels = targets[slot].channels | track.channels();
    }
    return motion;
}

// Splits at white space, so 'Speed > 0.5' needs its spaces: without them it is one word and is
// looked up as a parameter of that name. A lone name tests for not equal to 0, 'not Name' for
// equal to 0.
AnimatorController::Condition AnimatorController::ReadCondition(const Node& node) const {
    std::istringstream text(node.text());
    const std::vector<std::string> words{std::istream_iterator<std::string>(text), {}};
    const auto parameter = [&](const std::string& name) { return RequireIndex(parameters, name, node, "parameter"); };
    if (words.size() == 1)
        return {parameter(words[0]), Condition::Test::NotEqual};
    if (words.size() == 2 && words[0] == "not")
        return {parameter(words[1]), Condition::Test::Equal};

    // The order must match that of Condition::Test, because the position found becomes the enum
    // value: '>' is at 3, which is Greater.
    constexpr std::string_view kTests[] = {"==", "!=", "<", ">"};
    const auto test = words.size() == 3 ? std::ranges::find(kTests, words[1]) : std::end(kTests);
    if (test == std::end(kTests))
        node.Fail("a condition is 'Name', 'not Name' or 'Name > 0.5', with one of == != < >");
    return {parameter(words[0]), Condition::Test(test - kTests), NumberIn(words[2], node)};
}

std::vector<AnimatorController::Transition> AnimatorController::ReadTransitions(const Node& node,
                                                                                const Layer& layer) const {
    std::vector<Transition> transitions;
    for (const Node& entry : node.entries()) {
        Transition& transition = transitions.emplace_back();
        transition.target = RequireIndex(layer.states, entry.key(), entry, "state");
        // An entry that is no map is itself the condition or the list of them; a map may leave
        // 'when' out, and the pointer is then null.
        const Node* when = &entry;
        if (entry.isMap()) {
            entry.AllowKeys({"when", "after", "blend"});
            when = entry.Find("when");
            if (const Node* after = entry.Find("after"))
                transition.after = after->AsFloat();
            if (const Node* blend = entry.Find("blend"))
                transition.blend = blend->AsFloat();
        }
        for (const Node& condition : when && when->isList() ? when->items() : std::span(when, when ? 1 : 0)) {
            transition.conditions.push_back(ReadCondition(condition));
            transition.usesTrigger |= parameters[transition.conditions.back().parameter].isTrigger;
        }
        // With neither, the transition would hold on every step and leave the state at once.
        if (transition.conditions.empty() && !transition.after)
            entry.Fail("a transition needs 'when' or 'after'");
    }
    return transitions;
}

void AnimatorController::ReadState(const Node& node, State& state, const Layer& layer) {
    node.AllowKeys({"clip", "by", "clips", "speed", "to"});
    if (const Node* clip = node.Find("clip"))
        state.motions = {MakeMotion(ReadClip(*clip), 0)};
    if (const Node* clips = node.Find("clips")) {
        state.blendParameter = RequireIndex(parameters, node.Require("by").text(), node, "parameter");
        state.motions.clear();
        for (const Node& entry : clips->entries())
            state.motions.push_back(MakeMotion(ReadClip(entry), NumberIn(entry.key(), entry)));
        // MixOf walks the thresholds upward and stops at the first that is greater, so it needs
        // them sorted.
        std::ranges::sort(state.motions, {}, &Motion::threshold);
    }
    if (const Node* speed = node.Find("speed"))
        state.speed = speed->AsFloat();
    if (const Node* to = node.Find("to"))
        state.transitions = ReadTransitions(*to, layer);
}

void AnimatorController::ReadLayer(const Node& node, Layer& layer) {
    if (const Node* states = node.Find("states")) {
        // All names go in before any state is read, so a transition may lead to a state further
        // down. It also keeps the list from growing while ReadState holds a reference into it.
        for (const Node& entry : states->entries())
            IndexOrAdd(layer.states, entry.key());
        for (const Node& entry : states->entries())
            ReadState(entry, layer.states[IndexOf(layer.states, entry.key())], layer);
    }
    // Playback enters state 0 of each layer when it starts.
    if (layer.states.empty())
        node.Fail("there must be at least one state");
    if (const Node* any = node.Find("any"))
        layer.anyState = ReadTransitions(*any, layer);
}

void AnimatorController::Read(const Node& node, const ReadScope&) {
    node.AllowKeys({"type", "use", "parameters", "states", "any", "layers"});
    if (const Node* declared = node.Find("parameters")) {
        const std::vector<std::string> kinds{"bool", "int", "float", "trigger"};
        for (const Node& entry : declared->entries()) {
            if (std::ranges::find(kinds, entry.text()) == kinds.end())
                entry.FailUnknown("kind of parameter", entry.text(), kinds);
            const std::size_t index = IndexOrAdd(parameters, entry.key());
            // Only triggers need marking; the other kinds are checked but not kept, as playback
            // stores every parameter as a float.
            parameters[index].isTrigger = entry.text() == "trigger";
        }
    }
    ReadLayer(node, layers[0]);
    if (const Node* more = node.Find("layers")) {
        for (const Node& item : more->items()) {
            item.AllowKeys({"states", "any"});
            ReadLayer(item, layers.emplace_back());
        }
    }
}

REGISTER_ASSET(AnimatorController);

}  // namespace ember
