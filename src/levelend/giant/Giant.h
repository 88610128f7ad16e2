#pragma once

#include "level/roles/RoleEntity.h"
#include "shell/ConstantData.h"

namespace ember {

class AssemblerCtrl;
class BlockEntity2;
class ColliderOverlapChecker;
class ColliderTrigger;
class EnemiesGroup;
class EnemyEntity;
class GiantAttackTrigger;
class GiantBase;
class MBattleController;
class Player;
class QTransformAnim;
class Slider;
class WidgetInfo;

/// The character that the player fills with melt and rides into battle. Its size and what it wears live in the
/// preferences, under its id.
class Giant : public RoleEntity {
public:
    int giantId = 1;
    int maxValue = 100;  ///< The melt that fills it.
    Ref<WidgetInfo> sizeWidgetInfo;
    float scaleFactor = 1;
    Ref<Transform> playerPos;  ///< Where the rider sits.
    Ref<ColliderOverlapChecker> frontEnemiesChecker;
    Ref<Slider> hpProgress;
    Ref<Transform> uiTrans;   ///< Carries the bar. It and the size pad leave the giant, and keep their local poses.
    int attackQueue = 0;      ///< Attacks begun since the mount.
    bool partWidget = false;  ///< Its base sells it parts.
    float attackInterval = 4;
    Ref<BlockEntity2> curWall;
    bool goback = false;  ///< It walks home without its rider.

    static void Describe(Fields<Giant>& fields);
    static std::string SizeKey(int giantId);
    static std::string GiantPartKey(int giantId, BodyPart bodyPart);
    /// The item worn there, or 0.
    static int GetPartId(int giantId, BodyPart bodyPart);
    int GetPartId(BodyPart bodyPart) const { return GetPartId(giantId, bodyPart); }

    /// The handler gets what touches the size pad.
    void Init(std::function<void(Collider&)> OnSizeInfoTrigger);
    static std::unique_ptr<PlayerActionFSM> InitGiantActionFSM(Ref<BattleController> battleController, Giant& role);
    Ref<GiantBase> giantBase() const { return m_GiantBase; }
    QTransformAnim& TransformAnim();

    // Size and parts.
    int curValue() const;
    bool maxSize() const { return curValue() >= maxValue; }
    float Value2Scale(int value) const;
    void Grow(int addValue, Action onEnd);
    /// Empty for a giant that can wear nothing.
    Ref<AssemblerCtrl> assembler() const { return m_AssemblerCtrl; }
    void SetModel(BodyPart bodyPart, int dataItemId);

    // Riding.
    Ref<Player> player() const { return m_Player; }
    /// It is ridden, and has left its base.
    bool active() const { return m_IsActive; }
    void Active(Player& player);
    void Disactive();
    void DoOnExitTrigger(ColliderTrigger& trigger, Collider& other);
    void GoBack();
    void OptMove(const Vec3& vec);
    void OptStop() { SetMoveVec(Vec3(0)); }
    /// For seconds of real time.
    void BlockInteract(float time);

    // Fighting. An attack that is asked of a standing giant begins when it next moves.
    void OnTriggerWall(BlockEntity2& wall);
    void Attack(EnemiesGroup& target);
    Ref<EnemiesGroup> curTarget() const { return m_CurTarget; }
    void setCurTarget(Ref<EnemiesGroup> target) { m_CurTarget = target; }
    const std::vector<Ref<GiantAttackTrigger>>& attackTriggers() const { return m_AttackTriggers; }
    std::vector<Ref<EnemyEntity>> frontEnemies() const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDeactivate() override;
    bool attackedLately() const;
    void SetRidden(bool ridden);
    void ShowHp();

    Ref<QTransformAnim> m_TransformAnim;
    Ref<AssemblerCtrl> m_AssemblerCtrl;
    Ref<Player> m_Player;
    Ref<GiantBase> m_GiantBase;
    bool m_IsActive = false;
    std::vector<Ref<GiantAttackTrigger>> m_AttackTriggers;
    Vec3 m_StartLocalPos;
    bool m_BlockInteract = false;
    Ref<EnemiesGroup> m_CurTarget;
    float m_LastAttackTime = 0;
};

/// Halfway from a point to the giant that the level's player rides; the point itself when there is none.
Vec3 HalfwayToGiant(const MBattleController& level, const Vec3& point);

}  // namespace ember
