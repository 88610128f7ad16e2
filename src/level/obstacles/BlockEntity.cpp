/*
 * Decides what happens when a nail or a player meets the wall. A nail that gets through starts a
 * cut in OnTick, and after a short delay Cut subtracts the nail's brush from the wall's mesh. A
 * nail that sticks, or a body that is blocked, ends in BlockDownPlayer, which kills the nail and
 * makes the wall solid. The score is given when the cut is ordered, not when it is done.
 */
#include "level/obstacles/BlockEntity.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/Player.h"
#include "level/roles/ColliderTrigger.h"
#include "platform/content/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "screens/tasks/AchievementCtrl.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kCutTolerance = 0.00001f;
constexpr float kCutDelay = 0.07f;

/// For the inside of a hole: aglow when it was melted, dusty when it was only poked.
Asset<Material> HoleMaterial(bool hot) {
    // Each call makes a new material, so the look of one hole does not change another's.
    const auto material = std::make_shared<Material>();
    material->color = Color::FromRgb(hot ? 0xFF9A40 : 0x8A6F66);
    material->emission = hot ? Color::FromRgb(0xFF5A14) : kBlack;
    material->halo = 0;
    return material;
}

}  // namespace

void BlockEntity::Describe(Fields<BlockEntity>& fields) {
    fields.Inherit<TrackBlock>();
    fields.Add("playerTrigger", &BlockEntity::playerTrigger);
    fields.Require("model", &BlockEntity::model);
    fields.Add("blockGo", &BlockEntity::blockGo);
}
REGISTER_COMPONENT(BlockEntity);

void BlockEntity::OnCreate() {
    if (playerTrigger)
        playerTrigger->transform().SetParent(transform().parent());
}

void BlockEntity::OnStart() {
    // The tolerance is set on the class, not on m_CSG, so it is not this wall's alone.
    MeshBoolean::setTolerance(kCutTolerance);
    SetActive(blockGo, false);
}

void BlockEntity::OnNailIn(Player& player) {
    if (CanPassByMelt(player))
        SetActive(blockGo, false);
}

void BlockEntity::OnBodyBlocked(Player& player) {
    player.Die("BlockSize");
    BlockDownPlayer(player);
}

void BlockEntity::OnTick(NailCol& nail, Player& player) {
    // Later ticks stop here, so a wall is cut, scored and counted once.
    if (std::exchange(m_Die, true))
        return;
    nail.csgCol->SetActive(true);
    // Heat is read now and captured by value, because the player's temperature may differ by the
    // time the cut runs.
    const bool hot = float(player.temperature) >= minPassTemperature;
    DoActionDelay::DelayAction(kCutDelay, Bind([this, nail = Ref(nail), hot] { Cut(*nail, hot); }));
    AchievementCtrl::instance().AddOneValue(AchievementType::MeltPierce10Walls);
    player.score += kPassScore;
}

void BlockEntity::Cut(NailCol& nail, bool hot) {
    // The brush is the nail's csgCol, which OnTick switched on; it is switched off again only
    // after the cut has used it.
    m_CSG = {.target = model, .brush = nail.csgCol, .customMaterial = HoleMaterial(hot)};
    // Perform runs first, while model is still the uncut mesh. The exchange then stores the result
    // in model and returns the old mesh, which is hidden.
    std::exchange(model, m_CSG.Perform())->SetActive(false);
    model->transform().SetParent(transform());
    nail.csgCol->SetActive(false);

    const Vec3 wall = transform().position();
    const Vec3 axis = nail.csgCol->transform().position();
    // The nail gives the place across the wall and the wall gives the depth, so the burst appears
    // at the hole even if the nail has moved on.
    SpawnEffect(hot ? GameResourceManager::meltBurstFX : GameResourceManager::debrisFX, nullptr,
                {axis.x, axis.y, wall.z});
    AudioController::instance().PlayBattleSound(Audio::sound_pierce, wall);
    MBattleController::Haptic();
}

void BlockEntity::BlockDownPlayer(Player& player) {
    player.nailCol->Die("");
    // As a trigger the collider lets bodies through; switched to a solid one, it stops them.
    Get<Collider>()->setIsTrigger(false);
    SetActive(blockGo, true);
    GameDebug::LogShowy("block down");
}

void BlockEntity::PlayHitFx(const Vec3& pos) {
    SpawnEffect(GameResourceManager::hitFxPath, nullptr, pos);
}

}  // namespace ember
