#pragma once

#include "level/roles/RoleEntity.h"

#include <utility>

namespace ember {

class MBattleController;
class MBattleDataConfig;
class MeshText;

/// An enemy that stands on the track with its strength written over its head.
class EnemyRunner : public RoleEntity {
public:
    int level = 1;    ///< What its label shows.
    float power = 1;  ///< A cold nail's radius times length must exceed it.
    Ref<MeshText> levelText;
    float attackTime = 2;  ///< Seconds.
    Ref<SceneObject> bloodFXPref;
    std::string sliceSound;  ///< "sound_slice" when empty.
    Ref<SceneObject> firePref;

    static void Describe(Fields<EnemyRunner>& fields);

    Ref<MBattleController> mBattleController() const;
    virtual void Init(Ref<MBattleDataConfig> /*dataConfig*/) {}
    /// Shows the body.
    virtual void OnActive(bool delayGotoAttack);

    /// Sets the first two of the bodies alight.
    void ShowFire(const std::vector<Ref<RigidBody>>& rigids);
    /// The flames burn out by themselves.
    void HideFire() {}
    /// Silent when another enemy's has just played.
    void PlaySliceSound();
    /// Takes the label away and pays the player, for its first defeat only. False for a later one.
    bool Defeat(int score);

protected:
    void OnStart() override;

private:
    bool m_Defeated = false;
};

}  // namespace ember
