#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Player;

/// A small thing on the track that reacts once to whichever part of the player reaches it.
class Prop : public Component {
public:
    Vec3 FlyGo;  ///< The way that it, or a part of it, is thrown.

protected:
    static constexpr float kRemoveDelay = 1.2f;  ///< Seconds.

    /// Whose nail, weapon or body it is.
    static Ref<Player> PlayerOf(const Collider& collider);
    /// Takes the saw off a blade that is harmless until the prop is roused.
    static void Blunt(const Ref<SceneObject>& blade);

    /// On the prop's front.
    void PlayEffect(std::string_view path, Ref<Transform> parent, float height = 0.5f) const;
    void PlaySound(std::string_view name, float volume = 1) const;
};

/// A prop that can be sent tumbling off through the air.
class TumblingProp : public Prop {
public:
    Vec3 BeHitRotat;  ///< The axis of the tumble. It may be zero.

    /// Draws a new axis.
    void BeHitRoatas();

protected:
    static constexpr float kUsualStep = 0.2f;

    /// Throws `flying` away from the player, by a step a frame, until the prop is removed.
    void KnockAway(const Player& player, Transform& flying, float step = kUsualStep);

private:
    Routine HitFly(Ref<Transform> flying, float step);
};

}  // namespace ember
