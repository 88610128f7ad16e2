// The player's nail: its size, its heat and the labels above it.
#include "core/Audio.h"
#include "core/AudioController.h"
#include "level/battle/MBattleController.h"
#include "level/player/NailCol.h"
#include "level/player/NailHeatController.h"
#include "level/player/NailSizeController.h"
#include "level/player/Player.h"
#include "level/player/PlayerWithWeapon.h"
#include "level/track/Food.h"
#include "platform/services/Format.h"
#include "platform/widgets/Text.h"
#include "ui/tween/QTransformAnim.h"

namespace ember {
namespace {

constexpr float kLabelHeight = 0.65f;  // Above the nail's top point.
constexpr float kWeightCountTime = 0.25f;
constexpr float kTemperatureSoundInterval = 1;
constexpr float kFireVolume = 0.7f;
constexpr float kLightestPose = 0.5f;  // The animator's "Size" for the thinnest nail.

constexpr int kFoodScore = 2;
constexpr float kFoodFlightTime = 0.3f;
constexpr float kFoodShrinkTime = 0.25f;
constexpr float kEatenScale = 0.01f;
const Vec3 kFoodLanding{0, 0.3f, 0};

}  // namespace

// A radius below minScale ends the run, or counts as a step once the level end is reached. With a
// minScale of 1, a radius of 1.2 and a change of -0.5 give 0.7, which is too thin. Length is just
// clamped and cannot kill.
void Player::AddScale(SizeType type, float value, bool) {
    if (dead())
        return;
    if (type != SizeType::Length) {
        const float radius = m_CurScaleX + value;
        if (radius < minScale && (joystick || achieved)) {
            mBattleController()->OnPlayerAchieveStep();
        } else if (radius < minScale) {
            Die("LowScale");
            // The death state leaves a nail alone that is already dead, so it does not fall twice.
            nailCol->Die("");
        }
        m_CurScaleX = std::clamp(radius, minScale, maxScale);
    }
    if (type != SizeType::Radius)
        m_CurScaleZ = std::clamp(m_CurScaleZ + value, minScale, maxScale);
    UpdateScale(false);

    if (value > 0) {
        AudioController::instance().PlayBattleSound(Audio::sound_scale, transform().position());
        MBattleController::Haptic();
    }
}

void Player::UpdateScale(bool) {
    // A progress of 0 gives 0.5, and half way gives 0.75.
    SetAnimatorFloat("Size", Lerp(kLightestPose, 1.0f, scaleProgress()));
    if (useWeapon())
        m_WeaponCtrl->OnUpdateScale(true);
    m_NailSize->UpdateSize(m_CurScaleX, m_CurScaleZ, !useWeapon());
    UpdateValueShow();
}

// The nail grows at once, and what follows is for show. The landing point is local to the nail, so
// the food keeps up with a running player. It has shrunk after 0.25 s and is destroyed at 0.3 s,
// when it is too small to be missed.
void Player::OnTriggerFood(Food& food) {
    AddScale(SizeType::All, food.power, true);
    food.transform().SetParent(m_NailSize->transform());
    QTransformAnim& anim = mBattleController()->transformAnim();
    const Action vanish = [eaten = Ref(food.object())] { Destroy(eaten); };
    anim.MoveTo(food.transform(), kFoodLanding, kFoodFlightTime, vanish, true);
    anim.ScaleTo(food.transform(), Vec3(kEatenScale), kFoodShrinkTime);
    score += kFoodScore;
}

void Player::AddTemperature(int value, bool anim) {
    temperature = std::clamp(temperature + value, minTemperature, maxTemperature);
    UpdateTemperature(false);

    // Limits sound and haptics, not the temperature, which has already changed. Changes without a
    // sound restart the interval too, as the time is stored before they are sorted out.
    if (Time::time() - m_LastTemperatureSoundTime <= kTemperatureSoundInterval)
        return;
    m_LastTemperatureSoundTime = Time::time();
    if (!anim || value == 0)
        return;
    if (value > 0)
        AudioController::instance().PlayBattleSound(Audio::sound_fire, transform().position(), kFireVolume);
    else
        AudioController::instance().PlayBattleSound(Audio::sound_steam, transform().position());
    MBattleController::Haptic();
}

void Player::UpdateTemperature(bool anim) {
    // The nail is kept up to date even behind a weapon, but then without animation.
    if (useWeapon())
        m_WeaponCtrl->OnUpdateTemerature();
    if (m_NailHeat)
        m_NailHeat->UpdateHeat(temperature, anim && !useWeapon());
}

void Player::Freeze() {
    // Bypasses the clamp, the sound and the haptics of AddTemperature.
    temperature = 0;
    UpdateTemperature(false);
}

Ref<Transform> Player::nailTopPos() const {
    return nailCol ? nailCol->nailTopPos : nullptr;
}

void Player::PlaceNailLabels() {
    const Ref<Transform> top = nailTopPos();
    // Without a nail both labels stay as they are.
    if (!top)
        return;
    const auto place = [&](const Ref<MeshText>& label, bool shown) {
        SetActive(label, shown);
        if (label && shown)
            label->transform().setPosition(top->position() + kUp * kLabelHeight);
    };
    // The two labels exclude each other: a dead player shows the weight even if the nail was
    // molten.
    const bool hot = hotMolten() && !dead();
    place(hotSign, hot);
    place(valueText, !hot);
}

void Player::UpdateValueShow() {
    if (!valueText)
        return;
    // A count that ran on would end on a weight that no longer holds.
    StopRoutine(m_WeightCount);
    // Gains of more than 1 kg are counted up, while losses and small gains show at once. The count
    // starts from the number on display, so one broken off at 12 on its way to 15 goes on from 12
    // to a new weight of 18.
    if (battleController()->GameStarted() && kg() - m_ShownKg > 1)
        m_WeightCount = StartRoutine(IEUpdateValueShow(m_ShownKg, kg(), kWeightCountTime));
    else
        ShowWeight(kg());
}

Routine Player::IEUpdateValueShow(int from, int to, float time) {
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::deltaTime();
        // The cast cuts off fractions: from 10 to 15, 0.1 s of 0.25 s shows 12.
        ShowWeight(int(Lerp(float(from), float(to), elapsed / time)));
        co_await NextFrame{};
    }
    // Ends on the exact weight, and shows it directly if the time is zero.
    ShowWeight(to);
}

void Player::ShowWeight(int kg) {
    m_ShownKg = kg;
    valueText->setText(Format("{0}kg", kg));
}

}  // namespace ember
