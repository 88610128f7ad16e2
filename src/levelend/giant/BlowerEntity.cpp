/*
 * Pushes blowable entities inside a box at short intervals while the blower is on. OnStart finds
 * or makes the overlap checker and fits it to the role, OnFrame walks through the colliders it has
 * gathered, and Push gives each entity a force that weakens with distance. Blow and Stop merely
 * set the flag that OnFrame reads.
 */
#include "levelend/giant/BlowerEntity.h"

#include "level/ViewEntity.h"
#include "level/battle/MBattleController.h"
#include "level/roles/ColliderTrigger.h"
#include "level/roles/RoleEntity.h"
#include "platform/content/Fields.h"
#include "platform/physics/BoxCollider.h"

namespace ember {
namespace {

constexpr float kReach = 11;
const Vec3 kRangeSize{2.5f, 2, kReach};
// Centred 3 ahead and 11 deep, the box runs from -2.5 to 8.5 along the role's local z.
const Vec3 kRangeCenter{0, 1, 3};

}  // namespace

void BlowerEntity::Describe(Fields<BlowerEntity>& fields) {
    fields.Add("fromPoint", &BlowerEntity::fromPoint);
    fields.Add("toPoint", &BlowerEntity::toPoint);
    fields.Add("upPower", &BlowerEntity::upPower);
    fields.Add("windPower", &BlowerEntity::m_WindPower);
    fields.Add("blowChecker", &BlowerEntity::m_BlowChecker);
}
REGISTER_COMPONENT(BlowerEntity);

void BlowerEntity::OnStart() {
    if (!CachedInChildren(m_BlowChecker)) {
        const Ref<SceneObject> made = SceneObject::Create("BlowRange", transform());
        m_BlowChecker = made->Add<ColliderOverlapChecker>();
        made->Add<BoxCollider>()->setIsTrigger(true);
    }
    SceneObject& range = m_BlowChecker->object();
    range.setLayer(BattleController::layerDefault());
    if (const Ref<RoleEntity> role = GetInParents<RoleEntity>()) {
        // With an identity pose under the role, the box is measured from the role and not from the
        // blower. A checker set in content needs a BoxCollider on its object here.
        range.transform().SetParent(role->transform(), Keep::Local);
        range.transform().SetLocalPose(Vec3(0), {}, Vec3(1));
        BoxCollider& box = *range.Get<BoxCollider>();
        box.setSize(kRangeSize);
        box.setCenter(kRangeCenter);
    }
    m_BlowDis = kReach;
    m_BlowChecker->checkLayerMask = MBattleController::LayerWidgetMask() | MBattleController::layerBossMask() |
                                    MBattleController::layerEnemyMask() | MBattleController::layerPlayerMask();
}

void BlowerEntity::OnFrame() {
    if (!m_Blow || m_BlowDis <= 0 || !fromPoint || !toPoint || Time::time() - m_LastAddForceTime < c_BlowInterval)
        return;
    m_LastAddForceTime = Time::time();
    for (const Ref<Collider>& collider : m_BlowChecker->overlapColliders()) {
        if (collider)
            Push(*collider);
    }
}

void BlowerEntity::Push(const Collider& collider) const {
    const Ref<ViewEntity> entity = collider.GetInParents<ViewEntity>();
    const Ref<IBlowWidget> widget = entity.As<IBlowWidget>();
    if (!widget || !widget->isBlowable())
        return;
    const Vec3 offset = entity->transform().position() - transform().position();
    // Falls off linearly with horizontal distance: 5.5 away gives 0.5, and from 11 on there is no
    // push. Height does not count.
    const float strength = 1 - Length(Vec2(offset.x, offset.z)) / m_BlowDis;
    // Height does count here, so a target far above or below gets a smaller sideways share;
    // upPower then replaces y.
    const Vec3 away = Normalized(offset);
    if (strength > 0)
        widget->AddForce({away.x, upPower, away.z}, strength * m_WindPower);
}

void BlowerEntity::OnRemove() {
    // The range may hang on the role, where it would outlive the blower.
    DestroyObject(m_BlowChecker);
}

}  // namespace ember
