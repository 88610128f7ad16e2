#pragma once

#include "screens/result/IResultSceneUI.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class Animator;

/// One of the result's three stars.
class Star : public Component {
public:
    Ref<SceneObject> starIcon;  ///< The lit look.

    static void Describe(Fields<Star>& fields);

    void Init(bool showStar);
};

/// The panel after a level: a win or a loss, the coins, and the ways to go on.
class ResultSceneUI : public PanelCommon {
public:
    Ref<IResultSceneUI> uiListener;

    Ref<Text> addScoreText;
    Ref<Text> levelText;
    Ref<SceneObject> winGo;
    Ref<SceneObject> loseGo;
    Ref<SceneObject> againBtn;
    Ref<SceneObject> adMultiBtn;
    Ref<SceneObject> nextBtn;
    Ref<Transform> starParent;
    Ref<Star> starPref;
    std::vector<Ref<Transform>> starPoses;  ///< The local pose of each star. A star that has none keeps the template's.
    Ref<Animator> loseAnimCtrl;

    static void Describe(Fields<ResultSceneUI>& fields);

    virtual void Init(const PersonalResultPanelData& data);
    virtual void HideAdMultiBtn() { SetActive(adMultiBtn, false); }
    void SetAddScore(int coin);
    void Release() {}

    void OnClickAnotherGame() { Tell(&IResultSceneUI::OnClickAgain); }
    void OnClickSkip() { Tell(&IResultSceneUI::OnClickSkip); }
    void OnClickAdMulti() { Tell(&IResultSceneUI::OnClickAdMulti); }
    void OnClicNext() { Tell(&IResultSceneUI::OnClickNext); }
    void OnClickGoBack() { Tell(&IResultSceneUI::OnClickGoBack); }

protected:
    void OnCreate() override;

private:
    Ref<Star> MakeStar(std::size_t index) const;
    Routine ShowStars(int lit);
    void Tell(void (IResultSceneUI::*request)()) const;

    PersonalResultPanelData m_Data;
};

}  // namespace ember
