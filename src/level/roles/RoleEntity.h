#pragma once

#include "level/roles/ActionStateType.h"
#include "platform/scene/Component.h"

namespace ember {

class ActionState;
class Animator;
class BattleController;
class CapsuleCollider;
class PlayerActionFSM;
class QRoleAnim;
class RagdollCtrl;
class RigidBody;

/// The base of every acting character: hit points, movement, and the state machine that a subclass builds.
class RoleEntity : public Component {
public:
    static constexpr float roleDefaultSpeed = 3;
    static constexpr float c_rotateSpeed = 5;

    int maxHp = 100;

    RoleEntity();
    ~RoleEntity() override;
    static void Describe(Fields<RoleEntity>& fields);
    virtual std::string ToString() const;

    Ref<BattleController> battleController() const;
    int playerId() const { return m_PlayerId; }
    void setPlayerId(int playerId) { m_PlayerId = playerId; }
    /// Whether this is the character of the person who holds the device.
    bool isLocalPlayer() const;
    int roleId() const { return m_RoleId; }
    int skinIndex() const { return m_SkinIndex; }

    int hp() const { return m_Hp; }
    bool dead() const { return m_Hp <= 0; }
    virtual bool ReceiveDamage(int damage);
    virtual void ReceiveDeadlyDamage();

    /// The base speed, in units a second.
    virtual float speed() const { return m_Speed; }
    virtual void setSpeed(float speed) { m_Speed = speed; }
    float curMoveSpeed() const { return m_CurMoveSpeed; }
    void setCurMoveSpeed(float speed) { m_CurMoveSpeed = speed; }
    /// The wanted direction; its length does not count.
    Vec3 ctrlMoveVec() const { return m_CtrlMoveVec; }
    void SetMoveVec(const Vec3& moveVec) { m_CtrlMoveVec = moveVec; }
    /// How far it moved in the last five frames.
    Vec3 realMoveVec() const { return m_RealMoveVec; }
    virtual void StopMove();

    Vec3 roleOrientation() const { return transform().forward(); }
    /// Measured on the ground.
    float GetDistance(const Vec3& pos) const;
    /// Turns to face a point: at once, or with `lerp` one frame's share of the way.
    void FocusTo(const Vec3& pos, bool lerp);
    Quat GetFocusToRotation(const Vec3& target) const;
    /// The heading of a direction (x, z): +z is 0 and +x is 90.
    static float DirToRotateAngle(const Vec2& dir);

    /// Null until a subclass has built it.
    PlayerActionFSM* playerActionFSM() const { return m_ActionFSMSystem.get(); }
    ActionState* curAction() const;
    /// Whether the current state has this id.
    bool IsInAction(int stateId) const;
    /// The class name of the current state, or nothing.
    std::string curActionStr() const;
    /// Asks for the state of that id.
    void InputActionSign(int sign);

    virtual Ref<QRoleAnim> roleAnim() const { return m_rc; }
    Ref<Animator> animator() const;
    Ref<RigidBody> rigidbody() const { return m_Rigidbody; }
    Ref<CapsuleCollider> capsuleCollider() const;
    Ref<RagdollCtrl> ragdollCtrl() const { return m_RagdollCtrl; }
    void ShowNormalGo();
    void ShowDieGo();

    /// These do nothing for a role with no model.
    void SetAnimatorTrigger(std::string_view name) const;
    void SetAnimatorBool(std::string_view name, bool value) const;
    void SetAnimatorFloat(std::string_view name, float value) const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnLateFrame() override { ViewUpdate(); }
    virtual void ViewUpdate() {}
    /// Takes x and z, and leaves the fall to the physics.
    void SetGroundVelocity(const Vec3& velocity);

    int m_PlayerId = 0;
    int m_RoleId = 0;
    int m_SkinIndex = 0;
    float m_Speed = roleDefaultSpeed;
    std::unique_ptr<PlayerActionFSM> m_ActionFSMSystem;
    Vec3 m_CtrlMoveVec;
    float m_CurMoveSpeed = 0;
    int m_Hp = 0;
    Ref<QRoleAnim> m_rc;
    Ref<RigidBody> m_Rigidbody;
    Ref<RagdollCtrl> m_RagdollCtrl;

private:
    mutable Ref<BattleController> m_BattleContorller;
    mutable Ref<CapsuleCollider> m_CapsuleCollider;
    Vec3 m_RealMoveVec;
    Vec3 m_PrePos;
};

}  // namespace ember
