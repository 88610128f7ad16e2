/*
 * Drives a cover that is faded out by Hide. The show and loading parts have no animation here and
 * call their end action at once; the hide part puts the canvas at its sorting order and fades
 * every alpha to 0 over fadeOutTime.
 */
#include "ui/navigation/MainSceneUIChangeAnim.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Canvas.h"
#include "ui/tween/QUIAnimTools.h"

namespace ember {

void MainSceneUIChangeAnim::Describe(Fields<MainSceneUIChangeAnim>& fields) {
    fields.Add("sortingOrder", &MainSceneUIChangeAnim::sortingOrder);
    fields.Add("fadeInTime", &MainSceneUIChangeAnim::fadeInTime);
    fields.Add("fadeOutTime", &MainSceneUIChangeAnim::fadeOutTime);
}
REGISTER_COMPONENT(MainSceneUIChangeAnim);

void MainSceneUIChangeAnim::OnCreate() {
    m_GraphicRaycaster = Get<GraphicRaycaster>();
    m_canvas = Get<Canvas>();
    m_UIAnimTools = GetOrAdd<QUIAnimTools>();
}

void MainSceneUIChangeAnim::_PlayShowAnim(Ref<ViewController> /*controller*/, Action onEnd) {
    // Hide leaves the raycaster disabled when it ends.
    if (m_GraphicRaycaster)
        m_GraphicRaycaster->setEnabled(true);
    Call(onEnd);
}

void MainSceneUIChangeAnim::Hide(Action onFinished) {
    if (m_canvas)
        m_canvas->sortingOrder = sortingOrder;
    Cached(m_GraphicRaycaster);
    // The end action runs first, and the raycaster is turned off only after it.
    m_UIAnimTools->UIAlpha(this, 0, fadeOutTime, Bind([this, onFinished = std::move(onFinished)] {
                               Call(onFinished);
                               if (m_GraphicRaycaster)
                                   m_GraphicRaycaster->setEnabled(false);
                               SetBlock(false);
                           }));
}

}  // namespace ember
