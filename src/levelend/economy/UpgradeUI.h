#pragma once

#include "ui/panel/ShowHideObject.h"

namespace ember {

class MeshText;
class Player;
class UpgradeHouse;

/// The upgrade station's panel. A row's mask covers its button while that level cannot be bought.
class UpgradeUI : public AlphaShowHideUI {
public:
    Ref<MeshText> capacityPriceText;
    Ref<SceneObject> capacityMask;
    Ref<MeshText> moveSpeedPriceText;
    Ref<SceneObject> moveSpeedMask;
    Ref<MeshText> smelterPriceText;
    Ref<SceneObject> smelterSpeedMask;

    static void Describe(Fields<UpgradeUI>& fields);

    /// The melt that the level after this one costs.
    static int GetPriceWithLevel(int level);
    int capacityPrice() const;
    int moveSpeedPrice() const;
    int smelterSpeedPrice() const;

    void UpdateCapacityPrice();
    void UpdateMoveSpeedPrice();
    void UpdateSmelterSpeedPrice();

    void OnClickUpgradeCapacity();
    void OnClickUpgradeMoveSpeed();
    void OnClickUpgradeSmelterSpeed();
    void GoBack();

private:
    void OnCreate() override;
    void OnActivate() override;
    /// Empty until the level has been set up.
    Ref<Player> player() const;
    bool CanLeave(int level) const;
    void ShowRow(int level, MeshText& price, SceneObject& mask) const;
    bool PayToLeave(int level);

    Ref<UpgradeHouse> m_House;
};

}  // namespace ember
