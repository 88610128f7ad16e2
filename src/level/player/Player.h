#pragma once

#include "level/player/SizeType.h"
#include "level/roles/RoleEntity.h"
#include "platform/content/Asset.h"
#include "platform/math/Curve.h"

namespace ember {

struct BattlePlayerData;
class EnemyRunner;
class Food;
class Giant;
class GoldItem;
class GoldItemsCtrl;
class Handcart;
class IronItem;
class LevelEndCtrl;
class Material;
class MBattleController;
class MBattleDataConfig;
class MeshText;
class NailCol;
class NailHeatController;
class NailSizeController;
class PlayerWithWeapon;
class QTransformAnim;
class Slider;

/// The runner who carries the nail. On the track it runs forward and is only steered sideways; from its arrival in
/// the level-end area it walks where the joystick points. What it does there is in PlayerLevelEnd.cpp.
class Player : public RoleEntity {
public:
    static constexpr int kScorchingTemperature = 700;

    int score = 0;

    float initScale = 0.5f;  ///< Radius and length before upgrades.
    float minScale = 0.3f;   ///< A thinner nail breaks.
    float maxScale = 5;
    int temperature = 0;
    int minTemperature = 0;
    int maxTemperature = 10000;

    Ref<NailCol> nailCol;
    Ref<Transform> nailParent;
    Asset<Material> nailMat;                   ///< Shared by all bolts, so that each takes the heat's colour.
    Ref<Transform> widgetTrans;                ///< Holds the pliers and the nail.
    Ref<MeshText> valueText;                   ///< The weight above the nail.
    Ref<MeshText> hotSign;                     ///< Takes the weight's place while the nail is molten.
    Curve vaultRotateCurve = Curve::Linear();  ///< The holder's tilt in degrees, over the vault.
    Ref<EnemyRunner> curTargetEnemy;

    bool moveSlow = false;
    float moveSlowRate = 0.5f;
    float originalMoveSlowRate = 0;
    float moveHorFactor = 0.5f;  ///< Sideways speed for one unit of the joystick.
    float moveForwardValue = 0;  ///< 1 running, 0 stopped.
    bool blockInteract = false;
    bool triggerWater = false;
    bool achieved = false;  ///< It has crossed the level-end line.
    bool joystick = false;  ///< It has arrived in the level-end area.

    int maxMeltValue = 50;
    int maxItemsCount = 20;
    float moveTime = 0.4f;  ///< The flight of a paid gold bar, in seconds.
    bool SyncToGiantPos = false;
    Ref<Handcart> handcart;       ///< Carries the iron.
    Ref<Transform> meltHandCart;  ///< Carries the gold bars.
    Ref<Transform> uiTrans;       ///< Widgets that follow the player but do not turn with it.
    Ref<SceneObject> fullTextTips;
    Ref<Slider> itemsProgress;

    static void Describe(Fields<Player>& fields);

    void Init(const BattlePlayerData& playerData, Ref<MBattleDataConfig> dataConfig);
    static std::unique_ptr<PlayerActionFSM> InitPlayerActionFSM(Ref<BattleController> battleController, Player& role);
    Ref<MBattleController> mBattleController() const;
    QTransformAnim& TransformAnim();

    // The nail.
    float curScaleX() const { return m_CurScaleX; }  ///< The radius.
    float curScaleZ() const { return m_CurScaleZ; }  ///< The length.
    /// Neither clamped nor shown: call UpdateScale.
    void setCurScaleX(float radius) { m_CurScaleX = radius; }
    void setCurScaleZ(float length) { m_CurScaleZ = length; }
    float curScale() const { return m_CurScaleX * m_CurScaleZ; }
    int kg() const { return int(curScale() * 10); }
    float scaleProgress() const { return (m_CurScaleX - minScale) / (maxScale - minScale); }
    float heatProgress() const { return float(temperature - minTemperature) / float(maxTemperature - minTemperature); }
    /// Hot enough to beat any enemy, and to set alight what it hits.
    bool scorching() const { return temperature >= kScorchingTemperature; }
    bool hotMolten() const { return temperature >= maxTemperature; }
    /// Empty once the nail has been melted down.
    Ref<Transform> nailTopPos() const;
    static float Power2TransScale(float power) { return power; }
    /// A radius below the minimum kills on the track, and ends the run with a reward behind the level-end line.
    void AddScale(SizeType type, float value, bool anim);
    void UpdateScale(bool anim);
    /// `anim` asks for the sound of the change.
    void AddTemperature(int value, bool anim);
    void UpdateTemperature(bool anim);
    void Freeze();
    void OnTriggerFood(Food& food);

    // The models and the weapon.
    int boltId() const { return m_BoltId; }
    void ShowSkin(int skinId);
    void ShowBolt(int boltId);
    Ref<PlayerWithWeapon> weaponCtrl() const { return m_WeaponCtrl; }
    bool useWeapon() const;
    int weaponIndex() const;
    /// The model's mount for the weapon in use. It goes with the model when the skin is swapped.
    Ref<Transform> swordPos() const;

    // Moving, winning and dying.
    void MoveForward();
    void OptMove(const Vec3& vec);
    void OptStop();
    void StopMove() override;
    /// Snaps the heading to +z, +x or -x.
    void AdjustDir(const Vec3& dir);
    void Vault();
    /// A reason that is not empty is reported to analytics.
    void Die(std::string_view reason);
    bool win() const;
    bool fail() const;

    // Arriving at the level end.
    Ref<LevelEndCtrl> mLevelEndCtrl() const;
    void OnAchieveLevelEnd();
    void OnWinPrepare();
    void OnAchieved();
    /// The nail is gone, and the carts take its place.
    void OnPutNailEnd();
    void OnUpdateCapacity();
    void OnUpdateMoveSpeed();

    // Iron, gold and melt.
    std::vector<Ref<IronItem>>& items() { return m_Items; }
    int curIronValue() const { return int(m_Items.size()); }
    bool ironFull() const { return curIronValue() >= maxItemsCount; }
    /// False when the cart is full or holds the item already.
    bool GetItem(IronItem& ironItem);
    void OnUpdateIronValue();
    int curMeltValue() const { return m_CurMeltValue; }
    /// Saves the profile.
    void setCurMeltValue(int value);
    bool meltFull() const { return m_CurMeltValue >= maxMeltValue; }
    Ref<GoldItemsCtrl> firstGoldCtrl() const;
    void OnGetGold(const std::vector<Ref<GoldItem>>& items);
    void UseMelt(int value, const Vec3& targetPos);
    Routine MoveItems(std::vector<Ref<GoldItem>> items, Vec3 targetPos, std::function<void(Ref<GoldItem>)> onEnd);

    // Riding, and the finish ladder.
    Ref<Giant> giant() const { return m_Giant; }
    void OnGiant(Giant& giant);
    void OffGiant();
    /// For seconds of real time.
    void BlockInteract(float time);
    /// The best multiplier received, or -1.
    int multi() const { return m_Multi; }
    void OnWinMultiReward(int multi);
    Routine PlayCoinAnim(int num, Vec3 position);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void UpdateValueShow();
    Routine IEUpdateValueShow(int from, int to, float time);
    void ShowWeight(int kg);
    void PlaceNailLabels();
    void SetRiding(bool riding);

    float m_CurScaleX = 1;
    float m_CurScaleZ = 1;
    int m_BoltId = 0;
    float m_MoveHor = 0;  ///< Sideways speed on the track.
    float m_LastTemperatureSoundTime = 0;
    int m_ShownKg = 0;
    RoutineId m_WeightCount = RoutineId::None;
    Ref<QTransformAnim> qTransformAnim;
    Ref<PlayerWithWeapon> m_WeaponCtrl;
    Ref<NailSizeController> m_NailSize;
    Ref<NailHeatController> m_NailHeat;

    int m_CurMeltValue = 0;
    int m_Multi = -1;
    std::vector<Ref<GoldItem>> m_Golds;
    std::vector<Ref<IronItem>> m_Items;
    Ref<Giant> m_Giant;
};

}  // namespace ember
