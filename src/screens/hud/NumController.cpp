/*
 * Links the coin and diamond counters to the profile's update events. Init subscribes and sets the
 * first coin value, the two handlers write later ones, and OnRemove ends the subscription.
 */
#include "screens/hud/NumController.h"

#include "level/battle/MBattleSceneController.h"
#include "platform/content/Fields.h"
#include "shell/MGame.h"
#include "ui/labels/NumShow.h"

namespace ember {

void NumController::Describe(Fields<NumController>& fields) {
    fields.Require("coinText", &NumController::coinText);
    fields.Add("diamondText", &NumController::diamondText);
}
REGISTER_COMPONENT(NumController);

void NumController::OnStart() {
    // The game's own user comes first, and the battle scene's user is used only when there is
    // none.
    Init(MGame::MUser() ? *MGame::MUser() : GetInParents<MBattleSceneController>()->gameUser());
}

void NumController::Init(const GameUser& user) {
    // Old handlers go first, so a second Init does not leave two sets listening.
    StopListening();
    m_CoinListener = GameUser::onUpdateCoin().Add(Bind(&NumController::UpdateCoinText));
    m_DiamondListener = GameUser::onUpdateDiamond().Add(Bind(&NumController::UpdateDiamondText));
    coinText->Init(user.coin());
}

void NumController::StopListening() const {
    GameUser::onUpdateCoin().Remove(m_CoinListener);
    GameUser::onUpdateDiamond().Remove(m_DiamondListener);
}

void NumController::UpdateCoinText(float coin) {
    if (coinText)
        coinText->setNum(coin);
}

void NumController::UpdateDiamondText(int diamond) {
    if (diamondText)
        diamondText->setNum(float(diamond));
}

}  // namespace ember
