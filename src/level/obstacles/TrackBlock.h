#pragma once

#include "platform/scene/Component.h"

namespace ember {

class NailCol;
class Player;
class QTransformAnim;

/// What the wall and the snowdrift share. The first nail to touch one either vaults it or goes in; inside, a cold
/// nail has only moments to live.
class TrackBlock : public Component {
public:
    float minPassScale = 2;          ///< The radius needed to melt through.
    float minPassTemperature = 800;  ///< And the temperature.
    float minPassScaleZ = 2.5f;      ///< The length needed to vault.
    float blockPassTime = 0.5f;      ///< Seconds for which going in slows the runner.
    float booleanInterval = 0.05f;   ///< Seconds between two ticks of a nail inside.
    int blockDownSpeed = 60;         ///< Degrees that a cold nail has a tick to spend.

    static void Describe(Fields<TrackBlock>& fields);

    bool dead() const { return m_Die; }
    QTransformAnim& transformAnim();
    bool CanPassByMelt(const Player& player) const;
    bool CanPassByVault(const Player& player) const;

protected:
    /// Whether a value of the nail meets one of the limits.
    virtual bool Reaches(float value, float limit) const = 0;
    virtual void OnNailIn(Player& player) = 0;
    virtual void OnVault() {}
    virtual void OnBodyIn(Player& player);
    /// The body has followed a nail that made no way for it.
    virtual void OnBodyBlocked(Player& player) = 0;
    /// A cold nail's time has run out.
    virtual void OnNailStuck(Player& player) = 0;
    /// Every tick of a living nail inside.
    virtual void OnTick(NailCol& /*nail*/, Player& /*player*/) {}

    void OnTouchStay(Collider& other) override;
    /// The nail inside came in too cold, and its countdown runs.
    bool countingDown() const { return m_widgetTemperature >= 0; }

    static constexpr int kPassScore = 10;

    bool m_Die = false;   ///< It has a hole.
    bool m_Melt = false;  ///< The nail went in.

private:
    void OnTouchBegin(Collider& other) final;
    void OnTouchEnd(Collider& other) final;
    void Vault(Player& player);
    void GoIn(NailCol& nail, Player& player);

    Ref<QTransformAnim> qTransformAnim;
    bool m_Triggered = false;
    int m_widgetTemperature = 0;
    float m_LastBooleanTime = 0;
};

}  // namespace ember
