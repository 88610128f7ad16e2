#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ColliderOverlapChecker;

/// What a blower can push. The implementer must be a ViewEntity.
class IBlowWidget {
public:
    virtual float moveFriction() const = 0;
    virtual void setMoveFriction(float friction) = 0;
    virtual bool isBlowable() const = 0;
    virtual void AddForce(const Vec3& dir, float power) = 0;

protected:
    ~IBlowWidget() = default;
};

/// A wind in front of a character, which weakens with distance.
class BlowerEntity : public Component {
public:
    static constexpr float c_BlowInterval = 0.05f;  ///< Seconds between two pushes.

    Ref<Transform> fromPoint;  ///< It blows only with both points set.
    Ref<Transform> toPoint;
    float upPower = 1;
    Ref<SceneObject> model;

    static void Describe(Fields<BlowerEntity>& fields);

    float windPower() const { return m_WindPower; }
    void setWindPower(float power) { m_WindPower = power; }
    float blowDis() const { return m_BlowDis; }
    void Blow() { m_Blow = true; }
    void Stop() { m_Blow = false; }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnRemove() override;
    void Push(const Collider& collider) const;

    float m_WindPower = 0;
    float m_BlowDis = 10;
    Ref<ColliderOverlapChecker> m_BlowChecker;
    bool m_Blow = false;
    float m_LastAddForceTime = 0;
};

}  // namespace ember
