/*
 * Moves the camera in two layers. The rig itself follows the player's position, while camPos,
 * which carries the camera, eases between the running, level end and skin poses. Both happen in
 * the physics step, and ForThisStep corrects their shares when that step changes length. The Show
 * methods only choose a state; EaseToPose then approaches the matching pose step by step. After
 * the game ends the rig stands still, but the pose goes on easing.
 */
#include "level/battle/SwordsmanCamera.h"

#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/animation/Animator.h"
#include "platform/content/Fields.h"
#include "platform/render/Camera.h"
#include "platform/render/Environment.h"
#include "platform/render/Screen.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kLevelPhysicsStep = 1.0f / 240;
constexpr float kSameTargetSquared = 0.001f;

// Shares of the remaining way, each physics step.
constexpr float kEaseToRunPose = 0.025f;
constexpr float kEaseToLevelEndPose = 0.01f;
constexpr float kEaseToSkinPose = 0.1f;
constexpr float kFollowAlong = 0.5f;
constexpr float kFollowVault = 0.05f;  // It lags, so that the swing shows.

/// Shots in flight lengthen the physics step, which must not slow the camera down.
float ForThisStep(float share) {
    // Compounds the share over the real step. At a share of 0.5 and a step of 1/120, twice the
    // base, the result is 1 - 0.5^2 = 0.75, just what two base steps cover. The clamp keeps the
    // base of the power from going negative, which would give NaN for a fractional exponent.
    return 1 - std::pow(1 - std::clamp(share, 0.0f, 1.0f), Time::physicsStep() / kLevelPhysicsStep);
}

}  // namespace

void BattleCamera::Describe(Fields<BattleCamera>& fields) {
    fields.Add("lerpSpeed", &BattleCamera::m_LerpSpeed);
}
REGISTER_COMPONENT(BattleCamera);

Ref<Camera> BattleCamera::Camera() const {
    return CachedInChildren(m_Cam);
}

Ref<Animator> BattleCamera::animator() const {
    return CachedInChildren(m_Animator);
}

void BattleCamera::SetTargetPos(const Vec3& targetPos) {
    // The limit is a squared distance, so a target that shifts by less than about 0.03 is ignored
    // and the old one is kept.
    if (LengthSquared(targetPos - m_TargetPos) > kSameTargetSquared) {
        m_TargetPos = targetPos;
        inMoving = true;
    }
}

void BattleCamera::OnFrame() {
    if (inMoving)
        transform().setPosition(Lerp(transform().position(), m_TargetPos, m_LerpSpeed));
}

void SwordsmanCamera::Describe(Fields<SwordsmanCamera>& fields) {
    fields.Inherit<BattleCamera>();
    fields.Require("camPos", &SwordsmanCamera::camPos);
    fields.Require("camPosLevelEnd", &SwordsmanCamera::camPosLevelEnd);
    fields.Add("camPosSkin", &SwordsmanCamera::camPosSkin);
    fields.Add("camPos2", &SwordsmanCamera::camPos2);
    fields.Add("target", &SwordsmanCamera::target);
    fields.Add("lerpY", &SwordsmanCamera::lerpY);
    fields.Add("levelEndShadowDistance", &SwordsmanCamera::levelEndShadowDistance);
}
REGISTER_COMPONENT(SwordsmanCamera);

void SwordsmanCamera::OnStart() {
    // The markers only lend their local poses, so their objects are switched off.
    for (const Ref<Transform>& marker : {camPos2, camPosSkin, camPosLevelEnd})
        SetActive(marker, false);
    // The easing shares are tuned for this step. Changing it here alone would leave ForThisStep
    // scaling from the same constant, so the two stay in agreement.
    Time::setPhysicsStep(kLevelPhysicsStep);
    CameraFitScreen(*Camera());
    if (!target)
        target = mBattleController()->me();
    // EaseToPose overwrites camPos, so its starting pose is kept here as the one to return to in
    // the normal state.
    m_CamPosNear = camPos->localPosition();
    m_CamRotNear = camPos->localRotation();
}

void SwordsmanCamera::CameraFitScreen(ember::Camera& camera, float) {
    // Above 1 the screen is narrower than the reference. For 9:16 against a 9:18 screen it is
    // 0.5625 / 0.5 = 1.125, which moves the camera an eighth of the way to camPos2. The way starts
    // at the rig camera's current place, so a second call on that camera would move it again.
    const float narrowness = Screen::kReferenceAspect / Screen::aspect();
    if (camPos2 && narrowness > 1) {
        const Vec3 from = Camera()->transform().localPosition();
        camera.transform().setLocalPosition(Lerp(from, camPos2->localPosition(), narrowness - 1));
    }
}

void SwordsmanCamera::ShowLevelEndCam() {
    m_State = State_LevelEnd;
    Environment::current().shadowDistance = levelEndShadowDistance;
}

void SwordsmanCamera::ShowSkinCam() {
    // EaseToPose reads camPosSkin unchecked in the skin state, so that state must not be entered
    // without the marker.
    if (camPosSkin)
        m_State = State_Skin;
}

void SwordsmanCamera::OnPhysicsStep() {
    EaseToPose();
    if (target && !mBattleController()->gameEnd())
        Follow();
}

void SwordsmanCamera::EaseToPose() {
    // Local poses are blended directly, which is right only while the markers share camPos's
    // parent.
    const auto ease = [this](const Vec3& position, const Quat& rotation, float factor) {
        camPos->setLocalPosition(Lerp(camPos->localPosition(), position, ForThisStep(factor)));
        camPos->setLocalRotation(Lerp(camPos->localRotation(), rotation, ForThisStep(factor)));
    };
    if (m_State == State_Skin)
        ease(camPosSkin->localPosition(), camPosSkin->localRotation(), kEaseToSkinPose);
    else if (m_State == State_LevelEnd)
        ease(camPosLevelEnd->localPosition(), camPosLevelEnd->localRotation(), kEaseToLevelEndPose);
    else
        ease(m_CamPosNear, m_CamRotNear, kEaseToRunPose);
}

void SwordsmanCamera::Follow() {
    const Vec3 from = transform().position();
    const Vec3 to = target->transform().position();
    // Each axis has its own share, and only the one along the track drops during a vault, from 0.5
    // to 0.05 a base step.
    const float along = target->IsInAction(MActionStateType::vault) ? kFollowVault : kFollowAlong;
    // The height is held at 0 or above, so a player who falls below the ground does not drag the
    // camera down.
    transform().setPosition({Lerp(from.x, to.x, ForThisStep(m_LerpSpeed)),
                             Lerp(from.y, std::max(to.y, 0.0f), ForThisStep(lerpY)),
                             Lerp(from.z, to.z, ForThisStep(along))});
}

Ref<MBattleController> SwordsmanCamera::mBattleController() const {
    return CachedInParents(m_BattleContorller);
}

QTransformAnim& SwordsmanCamera::TransformAnim() {
    return AddOnce(qTransformAnim);
}

}  // namespace ember
