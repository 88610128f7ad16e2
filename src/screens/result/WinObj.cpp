/*
 * Animates a win's progress toward the next bolt, or shows the coin object at once when no bolt is
 * left. Init compares the progress of this level with that of the level before and lets a routine
 * fill icon, slider and percentage together. The end callback runs on a timer of its own, as long
 * as the fill.
 */
#include "screens/result/WinObj.h"

#include "core/DoActionDelay.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "screens/result/IResultSceneUI.h"
#include "shell/ConstantData.h"
#include "shell/GameResourceManager.h"

namespace ember {
namespace {

constexpr float kFillTime = 1;
constexpr float kCoinDelay = 1;

}  // namespace

void WinObj::Describe(Fields<WinObj>& fields) {
    fields.Require("iconBg", &WinObj::iconBg);
    fields.Require("icon", &WinObj::icon);
    fields.Require("unlockIconObj", &WinObj::unlockIconObj);
    fields.Require("coinObj", &WinObj::coinObj);
    fields.Require("progress", &WinObj::progress);
    fields.Require("progesssText", &WinObj::progesssText);
}
REGISTER_COMPONENT(WinObj);

WinObj::UnlockData WinObj::GetSkinUnlockData(int level) {
    const std::vector<ConstSkinData>& bolts = ConstantData::instance().bolts;
    // Takes the first bolt at or above the level, so the bolts must be in rising order of
    // unlockLevel. With unlock levels 1, 10 and 20, level 15 gives (15 - 10) / (20 - 10) = 0.5,
    // and level 10 gives a full 1. The bolt before lies below the level, so the divisor is above
    // zero.
    const auto next = std::ranges::find_if(bolts, [level](const auto& bolt) { return bolt.unlockLevel >= level; });
    if (next == bolts.end())
        return {};
    if (next == bolts.begin())
        return {next->id, 0};
    const int from = std::prev(next)->unlockLevel;
    return {next->id, float(level - from) / float(next->unlockLevel - from)};
}

void WinObj::Init(const PersonalResultPanelData& data, Action onEnd) {
    if (!data.win)
        return;
    const auto [bolt, to] = GetSkinUnlockData(data.level);
    const float before = GetSkinUnlockData(data.level - 1).progress;
    iconBg->setSprite(GameResourceManager::LoadBoltIcon(bolt));
    icon->setSprite(iconBg->sprite());

    // An id of 0 stands for no bolt left, so real bolts need ids above 0.
    const bool allReached = bolt <= 0;
    coinObj->SetActive(allReached);
    unlockIconObj->SetActive(!allReached);
    if (allReached) {
        Call(onEnd);
        return;
    }
    // Just past an unlock the progress drops, say from 1 at level 10 to 0.1 at level 11; the bar
    // then starts empty instead of running backward.
    StartRoutine(IEUnlockAnim(to < before ? 0 : before, to, kFillTime));
    DoActionDelay::DelayAction(kFillTime, std::move(onEnd));
}

// The time must be above 0, or the loop is skipped and the bar stays at from. The coin object
// appears only kCoinDelay seconds after the fill, later than Init's callback is due.
Routine WinObj::IEUnlockAnim(float from, float to, float time) {
    coinObj->SetActive(false);
    ShowProgress(from);
    for (float elapsed = 0; elapsed < time;) {
        elapsed += Time::deltaTime();
        co_await NextFrame{};
        ShowProgress(Lerp(from, to, elapsed / time));
    }
    co_await WaitSeconds{kCoinDelay};
    coinObj->SetActive(true);
}

void WinObj::ShowProgress(float value) const {
    icon->setFillAmount(value);
    progress->setValue(value);
    progesssText->setText(Format("{}%", std::lround(value * 100)));
}

}  // namespace ember
