/*
 * Declares a component that listens for coin and diamond changes from Init until it is removed.
 */
#pragma once

#include "platform/scene/Component.h"

namespace ember {

class GameUser;
class NumShow;

/// Keeps a panel's counters in step with the profile.
class NumController : public Component {
public:
    Ref<NumShow> coinText;
    Ref<NumShow> diamondText;

    static void Describe(Fields<NumController>& fields);

    void Init(const GameUser& user);
    void UpdateCoinText(float coin);
    void UpdateDiamondText(int diamond);

private:
    void OnStart() override;
    void OnRemove() override { StopListening(); }

    void StopListening() const;

    // Init keeps the handlers' ids here, because StopListening needs them to remove the right
    // ones.
    int m_CoinListener = 0;
    int m_DiamondListener = 0;
};

}  // namespace ember
