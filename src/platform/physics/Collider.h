#pragma once

#include "platform/math/Bounds.h"
#include "platform/physics/ColliderShape.h"
#include "platform/scene/Component.h"

namespace ember {

class RigidBody;
class ShapeProxy;

/// A volume that is hit or, as a trigger, touched. It follows its object's pose and scale.
class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    static void Describe(Fields<Collider>& fields);

    bool isTrigger() const { return m_IsTrigger; }
    void setIsTrigger(bool isTrigger);
    /// A contact has the geometric mean of the two frictions and the larger of the two bounces.
    float friction() const { return m_Friction; }
    float bounce() const { return m_Bounce; }

    /// The nearest rigid body on this object or above it.
    Ref<RigidBody> attachedBody() const;

    virtual ColliderShape shape() const = 0;

protected:
    /// To be called when shape() would answer differently.
    void ShapeChanged();

private:
    friend class RigidBody;

    void OnActivate() final;
    void OnDeactivate() final;

    bool m_IsTrigger = false;
    float m_Friction = 0.6f;
    float m_Bounce = 0;
    std::unique_ptr<ShapeProxy> m_Proxy;
};

}  // namespace ember
