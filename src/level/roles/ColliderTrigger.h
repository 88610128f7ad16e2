#pragma once

#include "platform/scene/Component.h"

namespace ember {

/// Hands the contacts of its object's collider to an owner, so that one component can listen to several colliders.
class ColliderTrigger : public Component {
public:
    using Handler = std::function<void(ColliderTrigger& trigger, Collider& other)>;

    Handler onTriggerEnter;
    Handler onTriggerStay;
    Handler onTriggerExit;
    Handler onCollisionEnter;
    Handler onCollisionStay;
    Handler onCollisionExit;

    Ref<Collider> col() const { return m_Col; }

private:
    void OnCreate() override;
    void OnTouchBegin(Collider& other) override;
    void OnTouchStay(Collider& other) override;
    void OnTouchEnd(Collider& other) override;
    void OnHitBegin(const Hit& hit) override;
    void OnHitStay(const Hit& hit) override;
    void OnHitEnd(const Hit& hit) override;

    Ref<Collider> m_Col;
};

/// Keeps the list of the colliders, of chosen layers, that are inside its trigger volume.
class ColliderOverlapChecker : public Component {
public:
    LayerMask checkLayerMask;

    static void Describe(Fields<ColliderOverlapChecker>& fields);

    /// One that was destroyed stays listed, as an empty Ref, until the next frame.
    const std::vector<Ref<Collider>>& overlapColliders() const { return m_OverlapColliders; }
    int overlapCollidersCount() const { return int(m_OverlapColliders.size()); }

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnTouchBegin(Collider& other) override;
    void OnTouchEnd(Collider& other) override;

    std::vector<Ref<Collider>> m_OverlapColliders;
};

}  // namespace ember
