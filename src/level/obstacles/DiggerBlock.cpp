/*
 * Cuts a tunnel through a snow barrier one point at a time, while TrackBlock decides what each
 * touch means and calls the hooks overridden here. OnNailIn stores the player, and from then on
 * OnFrame cools it and starts the digs. DigNextPoint sends a request to the terrain, and OnDug,
 * its callback, moves on to the next point. This loop lives as long as m_Player is set, which ends
 * when the last point is done or the nail gets stuck.
 */
#include "level/obstacles/DiggerBlock.h"

#include "core/Audio.h"
#include "core/AudioController.h"
#include "core/GameDebug.h"
#include "level/SpawnEffect.h"
#include "level/player/Player.h"
#include "platform/content/Fields.h"
#include "platform/services/Format.h"
#include "screens/tasks/AchievementCtrl.h"

namespace ember {
namespace {

constexpr float kWidestTunnel = 2;
constexpr int kCoolingFrames = 2;
constexpr float kDigVolume = 0.7f;
const Vec3 kFacePatch{0, 1, -1};

}  // namespace

void DiggerBlock::Describe(Fields<DiggerBlock>& fields) {
    fields.Inherit<TrackBlock>();
    fields.Add("terrainRuntime", &DiggerBlock::terrainRuntime);
    fields.Add("textureIndex", &DiggerBlock::textureIndex);
    fields.Add("size", &DiggerBlock::size);
    fields.Add("opacity", &DiggerBlock::opacity);
    fields.Add("smokeFXPref", &DiggerBlock::smokeFXPref);
    fields.Add("downHeatSpeed", &DiggerBlock::downHeatSpeed);
    fields.Require("points", &DiggerBlock::points);
    fields.Add("minDigInterval", &DiggerBlock::minDigInterval);
}
REGISTER_COMPONENT(DiggerBlock);

void DiggerBlock::OnCreate() {
    Cached(terrainRuntime);
}

void DiggerBlock::OnStart() {
    terrainRuntime->Modify({transform().position() + kFacePatch, TerrainAction::Paint, textureIndex, opacity, size});
}

void DiggerBlock::OnTouchStay(Collider& other) {
    // A collider with a TestDig works on the terrain at full size, without the scaling and cap of
    // DigNextPoint, and never reaches the countdown in TrackBlock.
    if (const Ref<TestDig> marker = other.Get<TestDig>())
        terrainRuntime->Modify({marker->transform().position(), marker->ActionType, textureIndex, opacity, size});
    else
        TrackBlock::OnTouchStay(other);
}

void DiggerBlock::OnNailIn(Player& player) {
    // A running countdown means the nail came in below minPassTemperature, so it earns nothing.
    if (!countingDown()) {
        AchievementCtrl::instance().AddOneValue(AchievementType::PassThrough10Snowdrifts);
        player.score += kPassScore;
    }
    m_Player = player;
    m_PointIndex = 0;
}

void DiggerBlock::OnVault() {
    AchievementCtrl::instance().AddOneValue(AchievementType::PassThrough10Snowdrifts);
}

void DiggerBlock::OnBodyIn(Player& player) {
    GameDebug::Log(Format("block meet player,m_Melt:{0}, curScaleX:{1}, minPassScale:{2}", m_Melt, player.curScaleX(),
                          minPassScale));
    TrackBlock::OnBodyIn(player);
}

void DiggerBlock::OnBodyBlocked(Player& player) {
    player.Die("DiggerBlockSize");
    BlockDownPlayer(player);
}

void DiggerBlock::OnNailStuck(Player& player) {
    player.Die("DiggerBlockTemperature");
    BlockDownPlayer(player);
    // Stops the cooling and any further dig in OnFrame. A dig already requested still ends in
    // OnDug.
    m_Player = nullptr;
}

void DiggerBlock::BlockDownPlayer(Player& player) {
    player.Freeze();
    GameDebug::LogShowy("block down");
    AudioController::instance().PlayBattleSound(Audio::sound_freeze, player.transform().position());
}

void DiggerBlock::OnFrame() {
    if (!m_Player)
        return;
    // Counted in frames, so the rate follows the frame rate: at 60 frames a second, a speed of 1
    // asks for 30 degrees a second.
    if (Time::frameCount() % kCoolingFrames == 0)
        m_Player->AddTemperature(-std::abs(downHeatSpeed), true);
    // The pause is measured from the end of the last dig, which OnDug records.
    if (!m_InDig && Time::time() - m_LastDigTime >= minDigInterval)
        DigNextPoint();
}

void DiggerBlock::DigNextPoint() {
    // Raised before the request goes out, so that OnFrame starts no second dig until OnDug lowers
    // it.
    m_InDig = true;
    m_Player->moveSlow = true;
    Vec3 point = points[m_PointIndex]->position();
    point.x = m_Player->transform().position().x;
    // With size 4, a scale of 0.4 gives a radius of 1.6, while 0.8 would give 3.2 and is held to
    // 2.
    const float radius = std::min(size * m_Player->curScaleX(), kWidestTunnel);
    terrainRuntime->Modify({point, TerrainAction::Dig, textureIndex, opacity, radius}, Bind(&DiggerBlock::OnDug));
    AudioController::instance().PlayBattleSound(Audio::sound_dig, point, kDigVolume);
    if (m_PointIndex + 1 < points.size())
        SpawnEffect(smokeFXPref, transform(), point + kUp);
}

void DiggerBlock::OnDug() {
    m_InDig = false;
    m_LastDigTime = Time::time();
    if (++m_PointIndex < points.size())
        return;
    // Empty here if the nail got stuck while the last dig was under way.
    if (m_Player)
        m_Player->moveSlow = false;
    m_Player = nullptr;
    // As a trigger the snow no longer stops bodies physically, but this waits until the whole
    // tunnel is dug.
    if (const Ref<TerrainCollider> snow = GetInChildren<TerrainCollider>())
        snow->setIsTrigger(true);
}

void TestDig::Describe(Fields<TestDig>& fields) {
    fields.Add("ActionType", &TestDig::ActionType);
}
REGISTER_COMPONENT(TestDig);

}  // namespace ember
