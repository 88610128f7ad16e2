#pragma once

#include "screens/result/IResultSceneUI.h"
#include "ui/navigation/ViewController.h"

namespace ember {

class ResultSceneUI;

/// The screen after a level. Every way on leaves the scene, some of them through an interstitial.
class ResultUIViewController : public ViewController, public IResultSceneUI {
public:
    void Init(const PersonalResultPanelData& data) { m_Data = data; }

    void WillLoadView() override;
    void OnLoadedViewEnd() override;
    void OnViewDelete() override;

    void OnClickAgain() override;
    void OnClickSkip() override;
    void OnClickAdMulti() override;
    void OnClickNext() override;
    void OnProgressAnimEnd() override;
    void OnClickGoBack() override;

    /// By the profile's own multiplier.
    void OnAdMulti();
    /// Pays what the level's coins, times this, come to beyond those already paid.
    void OnAdMulti(int multi);
    void GotoHomeScene();

private:
    /// Counts a result, and shows an interstitial before calling back when one is due.
    static void OnProcessAd(const Action& onEnd);

    PersonalResultPanelData m_Data;
    Ref<ResultSceneUI> m_PersonalResultPanel;
    bool m_AdMultied = false;  ///< Whoever has watched a video here is spared the interstitial.
};

}  // namespace ember
