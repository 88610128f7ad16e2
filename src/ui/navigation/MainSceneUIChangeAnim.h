#pragma once

#include "ui/navigation/ViewControllerLoadAnimation.h"

namespace ember {

class Canvas;
class GraphicRaycaster;
class QUIAnimTools;

/// The transition between the screens of a level. Its cover is up from the start and fades out once, over the first
/// screen; after that it only takes its time.
class MainSceneUIChangeAnim : public ViewControllerLoadAnimation {
public:
    int sortingOrder = 100;
    float fadeInTime = 0.4f;
    float fadeOutTime = 0.4f;

    static void Describe(Fields<MainSceneUIChangeAnim>& fields);

    void Hide(Action onFinished);
    using ViewControllerLoadAnimation::SetBlock;

private:
    void OnCreate() override;

    void _PlayShowAnim(Ref<ViewController> controller, Action onEnd) override;
    void _PlayInLoadingAnim(Action onEnd) override { Call(onEnd); }
    void _PlayHideAnim(Action onEnd) override { Hide(std::move(onEnd)); }

    Ref<GraphicRaycaster> m_GraphicRaycaster;
    Ref<Canvas> m_canvas;
    Ref<QUIAnimTools> m_UIAnimTools;
};

}  // namespace ember
