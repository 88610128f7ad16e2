#pragma once

#include "level/ViewEntity.h"

namespace ember {

class AlphaShowHideUI;
class ColliderTrigger;
class GoldItemsCtrl;
class MeltCtrl;
class MeltItem;
class MeshText;
class Player;
class QTransformAnim;
class SmelterUnlcokWidget;

/// Takes the player's nail, weapon or iron, and orders gold bars for it from its output.
class Smelter : public LevelEndViewEntity {
public:
    int smelterId = 0;
    Ref<ColliderTrigger> playerTrigger;  ///< The intake; the first among the children when unset.
    Ref<Transform> leftDown;             ///< With rightTop, the box where items land.
    Ref<Transform> rightTop;
    int maxValue = 20;  ///< The fill that looks full. It limits nothing.
    Ref<MeshText> valueText;
    Ref<Transform> itemsParent;
    Ref<AlphaShowHideUI> uiProgress;  ///< Carries a slider; shown while the player is at the intake.
    Ref<MeltCtrl> melt;               ///< The first among the children when unset.
    Ref<SmelterUnlcokWidget> unlockWidget;
    bool unlock = true;
    Ref<GoldItemsCtrl> goldItemsCtrl;
    float scale2MeltFactor = 1;  ///< Bars for one unit of the nail's radius times length.
    float moveTime = 0.3f;       ///< An item's flight, in seconds.

    static void Describe(Fields<Smelter>& fields);

    int curValue() const { return m_CurValue; }
    void setCurValue(int value);
    bool full() const { return false; }
    QTransformAnim& transformAnim();

    /// Sets the fill, and leaves the label as it is.
    void Init(int value);
    /// It takes items from one second later.
    void Unlock();
    void UseAll();
    void ShowMeltVolume(float value);
    int GetAddMelt(int iron) const;
    Vec3 GetRandPos() const;

    void OnPlayerTrigger(ColliderTrigger& trigger, Collider& other);
    void OnPlayerTriggerStay(ColliderTrigger& trigger, Collider& other);
    void OnPlayerTriggerExit(ColliderTrigger& trigger, Collider& other);
    Routine MoveItems(std::vector<Ref<MeltItem>> items);
    /// The level rises, then drains, each in `time` seconds.
    Routine IEMeltVolume(float from, float to, float time);

private:
    struct Load {
        std::vector<Ref<MeltItem>> items;
        int bars = 0;
    };

    void OnStart() override;
    Load TakeNail(Player& player);
    Load TakeIron(Player& player);

    int m_CurValue = 0;
    float m_UnlockBeginTime = 0;
    RoutineId m_Display = RoutineId::None;
    Ref<QTransformAnim> m_TransformAnim;
};

}  // namespace ember
