#pragma once

#include "platform/math/Curve.h"
#include "ui/navigation/ViewControllerLoadAnimation.h"

namespace ember {

class Canvas;
class GraphicRaycaster;
class QUIAnimTools;
class SliderAnim;
class Text;

/// The cover that hides a change of scene. Every graphic of it fades in to an alpha of 1.
class NormalSceneLoadingAnim : public ViewControllerLoadAnimation {
public:
    int canvasSortingOrder = 100;
    Ref<SceneObject> trans;  ///< Active only during the transition.
    float showAnimTime = 0.2f;
    float loadingAnimTime = 0.2f;
    float hideAnimTime = 0.4f;
    Curve showAnimCurve = Curve::EaseInOut();
    Curve hideAnimCurve = Curve::EaseInOut();
    bool playSound = false;
    bool showText = false;
    Ref<SliderAnim> sliderAnim;
    bool SelfPlaySliderAnim = true;  ///< False: the loading part lasts until OnDataProgress reports 1.
    float dataInitPercent = 0.4f;    ///< The share of the bar that OnDataProgress fills.
    Ref<Text> inloadingText;
    int LoadingTextAnimFPS = 6;

    static void Describe(Fields<NormalSceneLoadingAnim>& fields);

    void OnDataProgress(float progress);
    /// Calls back after loadingAnimTime.
    void PlayInLoading(Action onEnd);
    float LoadingTextAnimTimePerFrame() const;

private:
    void OnCreate() override;
    void OnFrame() override;

    void _PlayShowAnim(Ref<ViewController> controller, Action onEnd) override;
    void _PlayInLoadingAnim(Action onEnd) override;
    void _PlayHideAnim(Action onEnd) override;

    void Fade(bool covering, Action onEnd);
    void OnInLoadingEnd() { Call(m_InLoadingEnd); }

    static constexpr const char* m_PointStrs[] = {"", ".", "..", "..."};

    Ref<GraphicRaycaster> m_GraphicRaycaster;
    Ref<Canvas> m_Canvas;
    Ref<QUIAnimTools> m_UIAnimTools;
    std::size_t m_PointIndex = 0;
    float timer = 0;
    Action m_OnInLoadingAnimEnd;
    Action m_InLoadingEnd;
};

}  // namespace ember
