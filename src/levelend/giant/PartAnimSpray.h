#pragma once

#include "levelend/giant/PartAnim.h"

namespace ember {

class Animator;
class ColliderTrigger;

/// An item with a jet: a gentle one for showing off and a fast one for attacks. The jet hurts through the trigger
/// among the children, which content leaves inactive and an attack shows.
class PartAnimSpray : public PartAnim {
protected:
    /// Starts nothing, and answers false, right after another start.
    bool StartJet(Ref<SceneObject> jet, std::string_view sound, float volume);
    static void StopJet(Ref<SceneObject> jet);
    ColliderTrigger& jetTrigger();
    void OnJetTouch(ColliderTrigger& trigger, Collider& other);

private:
    Ref<ColliderTrigger> m_ColliderTrigger;
    float m_LastPlayFxTime = 0;
};

/// Hurts what enters its flames.
class PartAnimFire : public PartAnimSpray {
public:
    Ref<SceneObject> fireFx;
    Ref<SceneObject> fastFireFx;
    Ref<Animator> fireAnim;  ///< Its bool "Fire" follows the flames. May be empty.

    static void Describe(Fields<PartAnimFire>& fields);

    void PlayAnim(BodyPart bodyPart, float animTime) override;
    void OnAttack() override;
    void OnAttackEnd() override;
    void PlayFireFx(bool fast);
    void StopFireFx();

private:
    void OnCreate() override;
};

/// Hurts what stays in its water, in every physics step.
class PartAnimShower : public PartAnimSpray {
public:
    Ref<SceneObject> waterFx;
    Ref<SceneObject> fastWaterFx;

    static void Describe(Fields<PartAnimShower>& fields);

    void PlayAnim(BodyPart bodyPart, float animTime) override;
    void OnAttack() override;
    void OnAttackEnd() override;
    void PlayWaterFx(bool fast);
    void StopWaterFx();

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace ember
