/*
 * Adds the steps that follow a result to the common panel: progress, a timing bar, and a video for
 * more coins. They form a chain of callbacks. Init gives winObj a callback to ShowTapTiming, which
 * starts the bar with OnMulti as its own callback, and OnMulti asks for the video and hands the
 * multiplier to the screen's controller. Some objects are held back for a moment after the start.
 */
#include "screens/result/MResultSceneUI.h"

#include "core/DoActionDelay.h"
#include "core/GameDebug.h"
#include "platform/content/Fields.h"
#include "platform/render/Screen.h"
#include "screens/RewardedVideo.h"
#include "screens/result/ResultUIViewController.h"
#include "screens/result/TapTimingView.h"
#include "screens/result/WinObj.h"

namespace ember {
namespace {

constexpr float kShowDelay = 0.5f;
constexpr float kEffectDepth = -19;
constexpr int kDefaultMulti = 2;

}  // namespace

void MResultSceneUI::Describe(Fields<MResultSceneUI>& fields) {
    fields.Inherit<ResultSceneUI>();
    fields.Add("fx", &MResultSceneUI::fx);
    fields.Add("delayShowObjs", &MResultSceneUI::delayShowObjs);
    fields.Add("editorFailObj", &MResultSceneUI::editorFailObj);
    fields.Require("winObj", &MResultSceneUI::winObj);
    fields.Add("tapTimingView", &MResultSceneUI::tapTimingView);
}
REGISTER_COMPONENT(MResultSceneUI);

void MResultSceneUI::OnCreate() {
    ResultSceneUI::OnCreate();
    if (fx) {
        // This is a whole-number division: a height of 1125 gives 562.
        const int top = Screen::height() / 2;
        fx->transform().setLocalPosition({0, top, kEffectDepth});
    }
}

void MResultSceneUI::OnStart() {
    ResultSceneUI::OnStart();
    ShowDelayedObjs(false);
    DoActionDelay::DelayAction(kShowDelay, Bind([this] { ShowDelayedObjs(true); }));
    SetActive(editorFailObj, false);
}

void MResultSceneUI::ShowDelayedObjs(bool show) const {
    for (const Ref<SceneObject>& delayed : delayShowObjs)
        SetActive(delayed, show);
}

void MResultSceneUI::Init(const PersonalResultPanelData& data) {
    ResultSceneUI::Init(data);
    // The bar is hidden before winObj gets its callback. In the other order, a callback that came
    // during winObj's Init would show the bar only for it to be hidden again.
    SetActive(tapTimingView, false);
    winObj->Init(data, Bind(&MResultSceneUI::ShowTapTiming));
}

void MResultSceneUI::ShowTapTiming() {
    SetActive(tapTimingView, true);
    // A bar that is switched on itself can still be inactive through a parent, and then it is not
    // started.
    if (tapTimingView && tapTimingView->object().activeInHierarchy())
        tapTimingView->Show(kDefaultMulti, Bind(&MResultSceneUI::OnMulti));
}

void MResultSceneUI::OnMulti(int multi) {
    GameDebug::LogError(Format("gacha multi:{0}", multi));
    PlayRewardedVideo(Bind([this, multi] { GetInParents<ResultUIViewController>()->OnAdMulti(multi); }),
                      VideoFailure::TellNotReady);
}

}  // namespace ember
