/*
 * Enlarges the player by a fifth once a video has been watched, or directly in the editor, and
 * then hides the button. The boosted level is remembered in a static reference, which OnStart
 * compares with the present level to decide whether a newly made button may show.
 */
#include "screens/home/StartFatterBtn.h"

#include "level/SpawnEffect.h"
#include "level/battle/MBattleController.h"
#include "level/player/Player.h"
#include "platform/services/Device.h"
#include "screens/RewardedVideo.h"
#include "screens/hud/MBattleMainUI.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kBoost = 1.2f;

}  // namespace

void StartFatterBtn::Describe(Fields<StartFatterBtn>& fields) {
    fields.Handler("OnClick", &StartFatterBtn::OnClick);
}
REGISTER_COMPONENT(StartFatterBtn);

Ref<MBattleController> StartFatterBtn::MBattleController() {
    if (!mBattleController)
        mBattleController = GetInParents<MBattleMainUI>()->MBattleController();
    return mBattleController;
}

void StartFatterBtn::OnStart() {
    // The first test keeps an empty s_Boosted from matching an empty controller.
    if (s_Boosted && s_Boosted == MBattleController())
        object().SetActive(false);
}

void StartFatterBtn::OnClick() {
    if (Device::platform() == Device::Platform::Editor)
        DoFatter();
    else
        PlayRewardedVideo(Bind(&StartFatterBtn::DoFatter));
}

void StartFatterBtn::DoFatter() {
    s_Boosted = MBattleController();
    Player& player = *s_Boosted->me();
    player.AddScale(SizeType::All, kBoost, true);
    object().SetActive(false);
    SpawnEffect(GameResourceManager::upgradeFxPath, {}, player.transform().position());
}

}  // namespace ember
