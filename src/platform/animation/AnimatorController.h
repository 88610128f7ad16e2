#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/content/Asset.h"

#include <optional>

namespace ember {

/// States and the transitions between them. Many animators share one; each keeps its own AnimatorPlayback.
class AnimatorController {
public:
    struct Parameter {
        std::string name;
        bool isTrigger = false;
    };
    struct Condition {
        enum class Test { Equal, NotEqual, Less, Greater };

        std::size_t parameter = 0;
        Test test = Test::NotEqual;
        float value = 0;
    };
    struct Transition {
        std::size_t target = 0;
        std::vector<Condition> conditions;
        std::optional<float> after;  ///< Normalised time.
        float blend = 0.15f;         ///< Seconds.
        bool usesTrigger = false;
    };
    struct Motion {
        float threshold = 0;
        Asset<AnimationClip> clip;
        std::vector<std::size_t> slots;  ///< For each target of the clip, its place among the controller's.
    };
    struct State {
        std::string name;
        std::vector<Motion> motions;  ///< In order of threshold.
        std::size_t blendParameter = 0;
        float speed = 1;
        std::vector<Transition> transitions;
    };
    struct Layer {
        std::vector<State> states;
        std::vector<Transition> anyState;
    };
    struct Target {
        std::string name;
        Channels channels;
    };

    std::vector<Parameter> parameters;
    std::vector<Layer> layers{Layer{}};
    std::vector<Target> targets;  ///< All that any clip names.

    /// One state, "Idle". With no clip it does nothing.
    static Asset<AnimatorController> ForClip(Asset<AnimationClip> clip);

    /// Over what is there: a state that is named again keeps what is not said anew.
    void Read(const Node& node, const ReadScope& scope);
    std::optional<std::size_t> FindParameter(std::string_view name) const;

private:
    Motion MakeMotion(Asset<AnimationClip> clip, float threshold);
    void ReadLayer(const Node& node, Layer& layer);
    void ReadState(const Node& node, State& state, const Layer& layer);
    std::vector<Transition> ReadTransitions(const Node& node, const Layer& layer) const;
    Condition ReadCondition(const Node& node) const;
};

}  // namespace ember
