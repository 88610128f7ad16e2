/*
 * Builds the runner from its saved upgrades, moves it, and swaps its body and bolt models. Init
 * has to come before the rest, because it fills the controllers that the model swaps and weapon
 * queries use. Input is only stored by OptMove and OptStop, and OnPhysicsStep turns the stored
 * values into a velocity. The joystick flag picks between the two ways of moving: running forward
 * with sideways steering, or walking in the direction of the stick.
 */
#include "level/player/Player.h"

#include "core/GameDebug.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/NailHeatController.h"
#include "level/player/NailSizeController.h"
#include "level/player/PlayerWeapon.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/roles/PlayerActionFSM.h"
#include "levelend/economy/Handcart.h"
#include "levelend/giant/Giant.h"
#include "platform/content/Fields.h"
#include "platform/physics/RigidBody.h"
#include "platform/render/Renderer.h"
#include "platform/services/Analytics.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "shell/GameResourceManager.h"
#include "shell/profile/LocalUserData.h"
#include "ui/tween/QRoleAnim.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr int kFirstModelId = 1;
constexpr int kHeatRefreshFrames = 50;

// The scale is not reset, so an item keeps its own local scale on the new mount.
void Mount(Transform& item, Transform& mount) {
    item.SetParent(mount, Keep::Local);
    item.setLocalPosition(Vec3(0));
    item.setLocalRotation(Quat());
}

}  // namespace

void Player::Describe(Fields<Player>& fields) {
    fields.Inherit<RoleEntity>();
    fields.Add("initScale", &Player::initScale);
    fields.Add("minScale", &Player::minScale);
    fields.Add("maxScale", &Player::maxScale);
    fields.Add("minTemperature", &Player::minTemperature);
    fields.Add("maxTemperature", &Player::maxTemperature);
    fields.Add("nailCol", &Player::nailCol);
    fields.Require("nailParent", &Player::nailParent);
    fields.Require("nailMat", &Player::nailMat);
    fields.Require("widgetTrans", &Player::widgetTrans);
    fields.Add("valueText", &Player::valueText);
    fields.Add("hotSign", &Player::hotSign);
    fields.Add("vaultRotateCurve", &Player::vaultRotateCurve);
    fields.Add("moveSlowRate", &Player::moveSlowRate);
    fields.Add("moveHorFactor", &Player::moveHorFactor);
    fields.Add("maxMeltValue", &Player::maxMeltValue);
    fields.Add("maxItemsCount", &Player::maxItemsCount);
    fields.Add("moveTime", &Player::moveTime);
    fields.Add("handcart", &Player::handcart);
    fields.Add("meltHandCart", &Player::meltHandCart);
    fields.Add("uiTrans", &Player::uiTrans);
    fields.Add("fullTextTips", &Player::fullTextTips);
    fields.Add("itemsProgress", &Player::itemsProgress);
}
REGISTER_COMPONENT(Player);

void Player::OnCreate() {
    // Remembers the configured rate, so that it is still known after moveSlowRate has been
    // changed.
    originalMoveSlowRate = moveSlowRate;
}

void Player::Init(const BattlePlayerData& playerData, Ref<MBattleDataConfig>) {
    // The override of OnCreate above leaves the base setup out, so it happens here, together with
    // the player's data.
    RoleEntity::OnCreate();
    m_ActionFSMSystem = InitPlayerActionFSM(battleController(), *this);
    setSpeed(speed() + MLocalUserData::GetAddSpeedWithLevel(playerData.speedLevel));
    // OnPhysicsStep moves by this value, so it is taken after the upgrade has been added to the
    // speed.
    m_CurMoveSpeed = speed();
    m_CurScaleX = initScale + MLocalUserData::GetAddBoltRadiusWithLevel(playerData.boltRadiusLevel);
    m_CurScaleZ = initScale + MLocalUserData::GetAddBoltLengthWithLevel(playerData.boltLengthLevel);

    // The three controllers must be found before the models are shown: ShowSkin mounts weapons
    // only if it has the weapon controller, and ShowBolt uses the heat controller without a check.
    m_NailSize = GetInChildren<NailSizeController>();
    m_NailHeat = widgetTrans->GetInChildren<NailHeatController>();
    m_WeaponCtrl = Get<PlayerWithWeapon>();
    // Picks up a bolt that is already among the children, so that ShowBolt replaces it rather than
    // adding a second one.
    CachedInChildren(nailCol);
    ShowSkin(playerData.roleId);
    ShowBolt(playerData.boltId);
    UpdateScale(false);
}

void Player::OnStart() {
    if (uiTrans) {
        // As a sibling of the player the widgets no longer inherit its rotation. In return their
        // position has to be copied in each frame, which OnFrame does.
        uiTrans->SetParent(transform().parent());
        uiTrans->object().SetActive(false);
        uiTrans->setPosition(transform().position());
    }
    SetActive(handcart, false);
    SetActive(meltHandCart, false);
    Freeze();
}

void Player::OnFrame() {
    RoleEntity::OnFrame();
    if (!joystick) {
        PlaceNailLabels();
        // At 60 frames a second this is about every 0.8 seconds.
        if (Time::frameCount() % kHeatRefreshFrames == 0)
            UpdateTemperature(false);
    }
    if (uiTrans)
        uiTrans->setPosition(transform().position());
    if (SyncToGiantPos && m_Giant)
        transform().setPosition(m_Giant->playerPos->position());
}

void Player::OnPhysicsStep() {
    // In these cases no velocity is set at all, so the body keeps the one it has.
    if (!curAction() || dead() || IsInAction(ActionStateType::byHit) || !m_Rigidbody)
        return;
    // Slowing applies to the pace only: a speed of 8 at a rate of 0.5 gives 4, while the sideways
    // speed on the track stays as steered. With the joystick the vector is normalized, so how far
    // the stick is pushed makes no difference.
    const float pace = m_CurMoveSpeed * (moveSlow ? moveSlowRate : 1);
    if (joystick)
        SetGroundVelocity(Normalized(m_CtrlMoveVec) * pace);
    else
        SetGroundVelocity(transform().forward() * (pace * moveForwardValue) + transform().right() * m_MoveHor);
}

void Player::MoveForward() {
    m_CtrlMoveVec = roleOrientation();
    moveForwardValue = 1;
}

void Player::OptMove(const Vec3& vec) {
    // The level ends some frames after the win: a finger that is still down must not set the winner running again.
    if (battleController()->gameEnd() || win() || IsInAction(ActionStateType::byHit))
        return;
    // Sets the current heading as the default. While interaction is blocked nothing below replaces
    // it, so the runner goes straight on and does not stop.
    MoveForward();
    if (!joystick)
        m_MoveHor = blockInteract ? 0 : moveHorFactor * vec.x;
    else if (!blockInteract)
        m_CtrlMoveVec = vec;
}

void Player::OptStop() {
    m_MoveHor = 0;
    // On the track a lifted finger only ends the steering, and the run goes on. In the level-end
    // area it stops the player.
    if (joystick)
        StopMove();
}

void Player::StopMove() {
    RoleEntity::StopMove();
    moveForwardValue = 0;
    // Must be cleared as well, because the sideways speed is not multiplied by moveForwardValue.
    m_MoveHor = 0;
}

void Player::AdjustDir(const Vec3& dir) {
    // The larger component decides, and a tie counts as sideways: (1, 0, 1) turns to +x. A vector
    // that points mainly to -z leaves the heading as it is.
    if (std::abs(dir.z) <= std::abs(dir.x))
        transform().setLocalRotation(AngleAxis(dir.x > 0 ? 90 : -90, kUp));
    else if (dir.z > 0)
        transform().setLocalRotation(Quat());
}

void Player::Vault() {
    InputActionSign(MActionStateType::vault);
}

void Player::Die(std::string_view reason) {
    ReceiveDeadlyDamage();
    // Dying of "EnemySize" on map 3 is reported as Fail_EnemySize_Map3.
    if (!reason.empty())
        Analytics::DesignEvent(Format("Fail_{0}_Map{1}", reason, battleController()->mapId()));
}

bool Player::win() const {
    return IsInAction(MActionStateType::win);
}

bool Player::fail() const {
    // A dead player counts as failed whatever action it is in.
    return dead() || IsInAction(MActionStateType::fail);
}

void Player::ShowSkin(int skinId) {
    // Ids below 1 fall back to the first model.
    m_RoleId = std::max(skinId, kFirstModelId);
    const Ref<QRoleAnim> model = GameResourceManager::LoadRoleModel(m_RoleId);
    // Returning here leaves the model on show in place.
    if (!model) {
        GameDebug::LogError(Format("pref null,skinId:{0}", m_RoleId));
        return;
    }
    // The old model must outlive the loop below, because the weapons may still hang on its mounts
    // and would be destroyed with it. It goes only after they have moved to the new one.
    const Ref<QRoleAnim> previous = std::exchange(m_rc, Instantiate(model, transform()));
    m_rc->transform().setLocalPosition(Vec3(0));
    if (m_WeaponCtrl) {
        const auto& weapons = m_WeaponCtrl->weapons;
        // Weapons and mounts are paired by index, up to the end of the shorter list.
        for (std::size_t i = 0; i < std::min(weapons.size(), m_rc->weaponPos.size()); ++i) {
            if (weapons[i])
                Mount(weapons[i]->transform(), *m_rc->weaponPos[i]);
        }
    }
    DestroyObject(previous);
}

void Player::ShowBolt(int boltId) {
    m_BoltId = std::max(boltId, kFirstModelId);
    const Ref<NailCol> model = GameResourceManager::LoadBoltModel(m_BoltId);
    if (!model) {
        GameDebug::LogError(Format("pref null,boltId:{0}", m_BoltId));
        return;
    }
    const Ref<NailCol> previous = std::exchange(nailCol, Instantiate(model, *nailParent));
    // The bolt itself stays at scale 1, since the nail's size is set on the transform that
    // NailSizeController scales.
    nailCol->transform().SetLocalPose(Vec3(0), Quat(), Vec3(1));
    for (const Ref<Renderer>& renderer : nailCol->nailRenderers)
        renderer->setSharedMaterial(nailMat);
    DestroyObject(previous);

    // The heat colours go to what the player holds: the weapon if one is in use, otherwise the new
    // bolt. The list has to change before the temperature is shown, or the colours would go to the
    // renderers of the bolt just discarded.
    m_NailHeat->nailRenderers =
        useWeapon() ? m_WeaponCtrl->usingWeapon()->GetAllInChildren<Renderer>() : nailCol->nailRenderers;
    UpdateTemperature(false);
}

bool Player::useWeapon() const {
    return m_WeaponCtrl && m_WeaponCtrl->usingWeapon();
}

int Player::weaponIndex() const {
    return m_WeaponCtrl ? m_WeaponCtrl->curWeaponType() : 0;
}

Ref<Transform> Player::swordPos() const {
    // The model needs a mount for whichever index weaponIndex returns. Without a weapon controller
    // that is mount 0.
    return m_rc->weaponPos.at(weaponIndex());
}

Ref<MBattleController> Player::mBattleController() const {
    return battleController().As<MBattleController>();
}

QTransformAnim& Player::TransformAnim() {
    return AddOnce(qTransformAnim);
}

}  // namespace ember
