#pragma once

#include "ui/panel/NoticePanelData.h"
#include "ui/panel/PanelCommon.h"

namespace ember {

class QTransformAnim;

/// The game's one dialog, drawn over everything else: a notice with a title and buttons, or a bare message.
class NoticePanel : public PanelCommon {
public:
    Ref<Text> titleText;  ///< Its parent is hidden for a bare message.
    Ref<Text> contentText;
    Ref<Text> btnLeftText;
    Ref<Text> btnRightText;
    Ref<SceneObject> leftBtnGo;
    Ref<SceneObject> rightBtnGo;
    Curve largenCurve = Curve::EaseInOut();
    Curve smallenCurve = Curve::EaseInOut();

    static void Describe(Fields<NoticePanel>& fields);

    bool isShowingNotice() const { return m_IsShowingNotice; }
    bool isShowingMsg() const { return m_IsShowingMsg; }

    /// Fills the dialog and shows it.
    void Init(const NoticePanelData& data);
    /// These run after the present ones.
    void AddOnClickCallBack(Action onConfirm, Action onCancel);

    /// A notice that is on its way out has had its answer, and takes no other.
    void OnClickConfirm();
    void OnClickCancel();
    /// Hides and cancels.
    void Close() { Answer(m_OnCancel, true); }
    /// Closes a bare message, and leaves a notice alone.
    void HideMsg();

    void PlayShowAnim() override;
    void PlayHideAnim() override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnHideAnimEnd() override;

    void Answer(const Action& action, bool hide);
    void ShowMessage();
    void StopTweens();
    void SetShown(bool shown);

    Ref<Transform> m_WidgetsParent;
    Ref<QTransformAnim> m_TransformAnim;
    Action m_OnConfirm;
    Action m_OnCancel;
    bool m_SelfClose = true;
    bool m_IsShowingNotice = false;
    bool m_IsShowingMsg = false;
    bool m_StopFadeOut = false;  ///< A show has begun since the last hide, whose end must then do nothing.
};

}  // namespace ember
