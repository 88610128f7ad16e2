#pragma once

#include "level/enemies/EnemyRunner.h"
#include "platform/content/Asset.h"

namespace ember {

class ColliderTrigger;
class Material;
class MeshSlicer;
struct SliceResult;

/// The enemy of the tracks. It never moves itself; a nail knocks it down and a sword cuts it in two.
class NormalEnemy : public EnemyRunner {
public:
    Ref<ColliderTrigger> checkAttackCol;  ///< The first among the children when unset.
    float attackRange = 2;
    float showDistance = 0;      ///< Above 0 the body starts hidden.
    float delayDestroyTime = 4;  ///< Seconds until the halves of a cut disappear.
    Asset<Material> dieMat;
    float sliceHitPower = 16;  ///< The impulse that throws the halves.

    static void Describe(Fields<NormalEnemy>& fields);
    static std::unique_ptr<PlayerActionFSM> InitEnemyActionFSM(Ref<BattleController> battleController,
                                                               NormalEnemy& role);

    std::string ToString() const override { return "[" + object().name(); }
    void Init(Ref<MBattleDataConfig> dataConfig) override;
    void OnActive(bool delayGotoAttack) override;
    /// In the later levels, kills an unarmed player who comes too near.
    void DoOnColliderTriggerEnter(ColliderTrigger& trigger, Collider& other);
    void DoOnBeSlice(const SliceResult& result);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// Switches the base's walking off.
    void OnPhysicsStep() override {}
    void ThrowHalf(SceneObject& half, const Vec3& direction, bool burning);

    Ref<MeshSlicer> m_SliceSample;
    Vec3 m_LastPos;
};

}  // namespace ember
