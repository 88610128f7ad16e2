/*
 * Reads animation clips from content and works out how far a track moves an object from rest. A
 * track sums keyed curves or constants, sine waves and a steady spin, all measured in shares of
 * the clip. Clip reading gathers tracks by object name and can derive the tracks of the opposite
 * limb. AddTo stacks tracks on one offset: moves and turns add up, while scales multiply.
 */
#include "platform/animation/AnimationClip.h"

#include "platform/content/Resources.h"
#include "platform/math/Twin.h"
#include "platform/services/Parse.h"

namespace ember {
namespace {

template <class V>
V ReadOr(const Node& map, std::string_view key, V fallback = {}) {
    const Node* value = map.Find(key);
    return value ? ReadAs<V>(*value) : fallback;
}

float KeyTime(const Node& entry) {
    const float time = NumberIn(entry.key(), entry);
    if (time < 0 || time > 1)
        entry.Fail("a time is a share of the clip, from 0 to 1");
    return time;
}

}  // namespace

float NumberIn(std::string_view text, const Node& where) {
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number)
        where.Fail("'" + std::string(text) + "' is not a number");
    return *number;
}

// A missing node leaves the constant as it was, which is zero for move and turn and one for scale.
// A value that is not a map becomes the constant; a map becomes three curves with shared key
// times.
void AnimationTrack::Keys::Read(const Node* node, bool linear) {
    if (!node)
        return;
    if (!node->isMap()) {
        constant = ReadAs<Vec3>(*node);
        return;
    }
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<Curve::Key> keys;
        for (const Node& entry : node->entries()) {
            // Equal times are refused too, because the linear slope below divides by the
            // difference between them.
            if (!keys.empty() && KeyTime(entry) <= keys.back().time)
                entry.Fail("keys must be in order of time");
            keys.push_back({KeyTime(entry), ReadAs<Vec3>(entry)[axis]});
        }
        for (std::size_t i = 1; i < keys.size(); ++i) {
            // A linear stretch gets the same slope at both ends: from 0 at time 0 to 2 at time 0.5
            // it is 4. Otherwise the inner keys are smoothed, and the first and last keep the
            // default slopes of a key.
            if (linear)
                keys[i - 1].outSlope = keys[i].inSlope =
                    (keys[i].value - keys[i - 1].value) / (keys[i].time - keys[i - 1].time);
            else if (i + 1 < keys.size())
                keys[i].inSlope = keys[i].outSlope = Curve::SmoothSlope(keys, i);
        }
        curves.emplace_back(std::move(keys));
    }
}

Vec3 AnimationTrack::Keys::At(float time) const {
    return curves.empty() ? constant
                          : Vec3(curves[0].Evaluate(time), curves[1].Evaluate(time), curves[2].Evaluate(time));
}

AnimationTrack::AnimationTrack(const Node& node) {
    node.AllowKeys(
        {"move", "turn", "scale", "linear", "bob", "hop", "swing", "pulse", "spin", "cycles", "phase", "mirror"});
    const bool linear = ReadOr<bool>(node, "linear");
    m_Move.Read(node.Find("move"), linear);
    m_Turn.Read(node.Find("turn"), linear);
    m_Scale.Read(node.Find("scale"), linear);
    m_Bob = ReadOr<Vec3>(node, "bob");
    m_Hop = ReadOr<Vec3>(node, "hop");
    m_Swing = ReadOr<Vec3>(node, "swing");
    m_Pulse = ReadOr<Vec3>(node, "pulse");
    m_Spin = ReadOr<Vec3>(node, "spin");
    m_Cycles = ReadOr(node, "cycles", m_Cycles);
    m_Phase = ReadOr(node, "phase", m_Phase);

    const auto has = [&](auto... keys) { return (... || (node.Find(keys) != nullptr)); };
    // Spin is left out, since it grows evenly with time and needs no sine.
    m_Waves = has("bob", "hop", "swing", "pulse");
    m_Channels = {has("move", "bob", "hop"), has("turn", "swing", "spin"), has("scale", "pulse")};
}

AnimationTrack AnimationTrack::Mirrored(float lag) const {
    AnimationTrack twin = *this;
    twin.m_Mirrored = true;
    twin.m_Lag = lag;
    return twin;
}

void AnimationTrack::AddTo(PoseOffset& offset, float time) const {
    // Shifts the track back by its lag and wraps it round the clip. With a lag of 0.5, time 0.25
    // reads the keys at 0.75, and time 0.75 reads them at 0.25. Without a lag the time is
    // unchanged.
    time += time < m_Lag ? 1 - m_Lag : -m_Lag;
    PoseOffset own{m_Move.At(time), m_Turn.At(time) + m_Spin * time, m_Scale.At(time)};
    if (m_Waves) {
        const float angle = 2 * kPi * (time * m_Cycles + m_Phase);
        const float wave = std::sin(angle);
        own.move += m_Bob * wave;
        own.turn += m_Swing * wave;
        own.scale += m_Pulse * wave;
        // Half the angle and no sign give one arc per cycle that never dips below zero. With one
        // cycle and no phase, a hop peaks at time 0.5 and is back down at 1, while a bob peaks at
        // 0.25 and is lowest at 0.75.
        if (m_Hop != Vec3())
            own.move += m_Hop * std::abs(std::sin(angle / 2));
    }
    // A reflection across the body's middle flips x for a move. For a turn it keeps the angle
    // about x and flips those about y and z.
    offset.move += m_Mirrored ? own.move * Vec3(-1, 1, 1) : own.move;
    offset.turn += m_Mirrored ? own.turn * Vec3(1, -1, -1) : own.turn;
    offset.scale *= own.scale;
}

// Drops the target of that name and adds an empty one at the end. The returned reference holds
// only until targets changes again.
std::vector<AnimationTrack>& AnimationClip::ResetTarget(const std::string& name) {
    std::erase_if(targets, [&](const Target& target) { return target.name == name; });
    return targets.emplace_back(Target{name}).tracks;
}

void AnimationClip::ReadTarget(const Node& entry) {
    std::vector<AnimationTrack> own, twin;
    // A single map counts as a list of one track.
    for (const Node& node : entry.isList() ? entry.items() : std::span(&entry, 1)) {
        own.emplace_back(node);
        if (const Node* lag = node.Find("mirror")) {
            if (TwinName(entry.key()) == entry.key())
                lag->Fail("only a name that ends in L or R has a twin");
            twin.push_back(own.back().Mirrored(lag->AsFloat()));
        }
    }
    // The twin is written after the object itself and also replaces earlier tracks. An entry for
    // the twin therefore has to follow this one if it is to override the mirrored motion.
    ResetTarget(entry.key()) = std::move(own);
    if (!twin.empty())
        ResetTarget(TwinName(entry.key())) = std::move(twin);
}

void AnimationClip::Read(const Node& node, const ReadScope&) {
    node.AllowKeys({"type", "use", "length", "loop", "tracks", "events"});
    length = ReadOr(node, "length", length);
    loop = ReadOr(node, "loop", loop);
    if (length <= 0)
        node.Fail("a clip's length must be above 0");
    if (const Node* tracks = node.Find("tracks")) {
        for (const Node& entry : tracks->entries())
            ReadTarget(entry);
    }
    // Events are replaced as a whole, whereas tracks are replaced object by object.
    if (const Node* list = node.Find("events")) {
        events.clear();
        for (const Node& entry : list->entries())
            events.push_back({KeyTime(entry), entry.text()});
    }
}

REGISTER_ASSET(AnimationClip);

}  // namespace ember
