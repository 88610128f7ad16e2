#pragma once

#include "level/ViewEntity.h"

namespace ember {

class Giant;

/// The lever that puts the player on a full giant.
class GiantSwitch : public ViewEntity {
public:
    bool isOn = false;
    Ref<Transform> trans;  ///< The lever.
    Ref<Transform> onPos;  ///< With offPos, markers of the lever's two local poses.
    Ref<Transform> offPos;

    static void Describe(Fields<GiantSwitch>& fields);

    Ref<Giant> giant() const;
    void SetOn() { Throw(true); }
    void SetOff() { Throw(false); }

private:
    void OnStart() override;
    void OnTouchBegin(Collider& other) override;
    void Throw(bool on);
};

}  // namespace ember
