#pragma once

#include "levelend/MeltItem.h"

namespace ember {

/// A piece of ore that the player's cart picks up.
class IronItem : public MeltItem {
public:
    int value = 1;  ///< What it adds to a smelter's fill.
    std::function<void(IronItem&)> onGet;

    static void Describe(Fields<IronItem>& fields);

private:
    void OnTouchBegin(Collider& other) override;

    bool m_Got = false;
};

}  // namespace ember
