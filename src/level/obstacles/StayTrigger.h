#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Player;
class Renderer;

/// A volume that acts on a nail or a weapon in every physics step, for as long as any of it is inside.
class StayTrigger : public Component {
protected:
    void OnTouchBegin(Collider& other) override;
    virtual void OnPlayerEnter(Player& /*player*/) {}
    virtual void OnPlayerStay(Player& player) = 0;

private:
    void OnTouchStay(Collider& other) final;
};

/// Heats the nail, and goes out when the runner steps into it.
class Fire : public StayTrigger {
public:
    int addRate = 5;        ///< Degrees a physics step.
    int maxAddHeat = 1000;  ///< It stops with the step that passes this gain.

    static void Describe(Fields<Fire>& fields);

private:
    void OnTouchBegin(Collider& other) override;
    void OnPlayerEnter(Player& player) override;
    void OnPlayerStay(Player& player) override;

    int m_PlayerBeginHeat = 0;
};

/// A volume that cools the nail and steams.
class CoolingTrigger : public StayTrigger {
public:
    int downRate = -5;  ///< Degrees a physics step.
    Ref<SceneObject> smokeFXPref;

    static void Describe(Fields<CoolingTrigger>& fields);

protected:
    /// True at most once in an interval of seconds.
    bool SteamIsDue(float interval);

private:
    float m_LastPlayFXTime = -1;
};

/// Running water. It stops a little after the runner has reached it.
class WaterItem : public CoolingTrigger {
    void OnTouchBegin(Collider& other) override;
    void OnPlayerStay(Player& player) override;
};

/// Something that melts under a hot nail and kills a cold one.
class MeltingTrigger : public CoolingTrigger {
public:
    float lerpSpeed = 0.01f;              ///< The share of what is left that melts in a physics step.
    std::vector<Ref<Transform>> fxPoses;  ///< Where the steam rises, in turn.
    int needTemperature = 700;
    float fxInterval = 0.12f;  ///< Seconds.

    static void Describe(Fields<MeltingTrigger>& fields);

protected:
    /// At the point whose turn it is.
    void Steam();

    std::size_t m_Index = 0;
};

/// Flattens under a hot nail. A nail that arrives too cold freezes; one that only cools inside gets through.
class IceItem : public MeltingTrigger {
public:
    Vec3 targetScale{1.5f, 0.1f, 1.5f};
    bool killPlayer = false;  ///< The nail came in too cold.

    static void Describe(Fields<IceItem>& fields);

private:
    void OnPlayerEnter(Player& player) override;
    void OnPlayerStay(Player& player) override;
};

/// Melts down under a hot nail, and kills one that is too cold or becomes so on the way through.
class CandleItem : public MeltingTrigger {
public:
    Ref<Renderer> meltRenderer;  ///< The wax, with a melt material.
    Ref<Transform> fireTrans;    ///< The flame, which sinks from fireTopPos to fireDownPos.
    Ref<Transform> fireTopPos;
    Ref<Transform> fireDownPos;

    static void Describe(Fields<CandleItem>& fields);

    /// Steams, when it is due.
    void PlayFx();

private:
    void OnStart() override;
    void OnPlayerStay(Player& player) override;
    void ShowMelt();

    float m_MeltValue = 0;  ///< 0 to 1.
    bool m_Triggered = false;
};

}  // namespace ember
