#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Player;

class ClimbEntity : public Component {
public:
    Ref<Transform> top;

    static void Describe(Fields<ClimbEntity>& fields);
};

/// Marks the finish ladder.
class LevelEndSteps : public Component {};

class Wall : public Component {};

/// Hides its object as soon as it is created.
class DisactiveObj : public Component {
    void OnCreate() override { object().SetActive(false); }
};

/// Knows the player above it from its creation.
class ArcadeScene : public Component {
public:
    Ref<Player> player() const { return m_Player; }

private:
    void OnCreate() override;

    Ref<Player> m_Player;
};

/// Knows the player above it from its start.
class AnimActionEvent : public Component {
    void OnStart() override;

    Ref<Player> m_Player;
};

}  // namespace ember
