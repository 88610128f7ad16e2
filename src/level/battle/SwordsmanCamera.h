#pragma once

#include "platform/scene/Component.h"

namespace ember {

class Animator;
class Camera;
class MBattleController;
class Player;
class QTransformAnim;

/// A camera rig that eases toward a point.
class BattleCamera : public Component {
public:
    bool inMoving = false;

    static void Describe(Fields<BattleCamera>& fields);

    Ref<ember::Camera> Camera() const;
    Ref<Animator> animator() const;
    virtual void SetTargetPos(const Vec3& targetPos);

protected:
    void OnFrame() override;

    float m_LerpSpeed = 0.05f;  ///< The share of the remaining way that one update covers.

private:
    mutable Ref<ember::Camera> m_Cam;
    mutable Ref<Animator> m_Animator;
    Vec3 m_TargetPos;
};

/// The rig of the level scenes. It follows the player in the physics step, so that the two never drift apart, and
/// it sets that step's rate for the whole level.
class SwordsmanCamera : public BattleCamera {
public:
    static constexpr int State_Normal = 0;
    static constexpr int State_LevelEnd = 1;
    static constexpr int State_Skin = 2;

    Ref<Transform> camPos;          ///< Carries the camera. Its pose at the start is the running pose.
    Ref<Transform> camPosLevelEnd;  ///< A sibling of camPos.
    Ref<Transform> camPosSkin;      ///< A sibling of camPos: the shop's close-up.
    Ref<Transform> camPos2;         ///< A sibling of the camera: its place on the narrowest screens.
    Ref<Player> target;             ///< The level's player when unset.
    float lerpY = 0.02f;
    float levelEndShadowDistance = 34;  ///< That pose is farther from the ground than the running one.

    static void Describe(Fields<SwordsmanCamera>& fields);

    void ShowNormalCam() { m_State = State_Normal; }
    void ShowLevelEndCam();
    void ShowSkinCam();
    /// Pulls a camera back on screens narrower than 9:16, so that the track's width stays in view.
    void CameraFitScreen(ember::Camera& camera, float rate = 0);

    Ref<MBattleController> mBattleController() const;
    QTransformAnim& TransformAnim();

private:
    void OnStart() override;
    void OnPhysicsStep() override;
    /// Switches the base's easing off.
    void OnFrame() override {}
    void EaseToPose();
    void Follow();

    mutable Ref<MBattleController> m_BattleContorller;
    int m_State = State_Normal;
    Vec3 m_CamPosNear;
    Quat m_CamRotNear;
    Ref<QTransformAnim> qTransformAnim;
};

}  // namespace ember
