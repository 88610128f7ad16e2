#pragma once

#include "level/ViewEntity.h"

namespace ember {

class UpgradeUI;

/// The upgrade station. Its panel opens when the player's gold cart drives in.
class UpgradeHouse : public ViewEntity {
public:
    Ref<UpgradeUI> upgradeUI;

    static void Describe(Fields<UpgradeHouse>& fields);

private:
    void OnCreate() override;
    void OnTouchBegin(Collider& other) override;
};

}  // namespace ember
