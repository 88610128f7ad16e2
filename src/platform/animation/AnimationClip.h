#pragma once

#include "platform/math/Curve.h"
#include "platform/math/Math.h"

#include <string>

namespace ember {

class Node;
struct ReadScope;

/// A number that is written in a key or in a condition.
float NumberIn(std::string_view text, const Node& where);

/// How far an object is from its rest pose. Angles blend as they are written, so a turn may pass 180 degrees.
struct PoseOffset {
    Vec3 move;
    Vec3 turn;
    Vec3 scale{1};
};

/// Which parts of a transform something animates.
struct Channels {
    bool move = false;
    bool turn = false;
    bool scale = false;

    Channels operator|(const Channels& o) const { return {move || o.move, turn || o.turn, scale || o.scale}; }
};

/// Keys and waves for one object.
class AnimationTrack {
public:
    explicit AnimationTrack(const Node& node);

    /// The same motion on the other side of the body, later by a share of the clip.
    AnimationTrack Mirrored(float lag) const;
    /// `time` is a share of the clip.
    void AddTo(PoseOffset& offset, float time) const;
    Channels channels() const { return m_Channels; }

private:
    struct Keys {
        Vec3 constant;
        std::vector<Curve> curves;  ///< x, y and z; none for a constant.

        void Read(const Node* node, bool linear);
        Vec3 At(float time) const;
    };

    Keys m_Move, m_Turn, m_Scale{Vec3(1)};
    Vec3 m_Bob, m_Hop, m_Swing, m_Pulse, m_Spin;
    float m_Cycles = 1;
    float m_Phase = 0;
    float m_Lag = 0;
    bool m_Mirrored = false;
    bool m_Waves = false;
    Channels m_Channels;
};

/// The motion of some named objects over a stretch of time.
class AnimationClip {
public:
    struct Target {
        std::string name;
        std::vector<AnimationTrack> tracks;
    };
    struct Event {
        float time;  ///< A share of the clip.
        std::string handler;
    };

    float length = 1;  ///< Seconds.
    bool loop = true;
    std::vector<Target> targets;
    std::vector<Event> events;

    /// Over what is there: an object that is named again loses its earlier tracks.
    void Read(const Node& node, const ReadScope& scope);

    /// The share of the clip that shows after that many lengths.
    float Wrap(double normalizedTime) const {
        return Clamp01(float(loop ? normalizedTime - std::floor(normalizedTime) : normalizedTime));
    }

private:
    std::vector<AnimationTrack>& ResetTarget(const std::string& name);
    void ReadTarget(const Node& entry);
};

}  // namespace ember
