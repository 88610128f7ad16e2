/*
 * Runs the three parts of a transition for its subclasses. Each public call raises that part's
 * busy flag and hands the subclass an end action that lowers it and then calls the caller's own.
 */
#include "ui/navigation/ViewControllerLoadAnimation.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"

namespace ember {

void ViewControllerLoadAnimation::PlayShowAnimation(Ref<ViewController> controller, Action onEnd) {
    m_CurViewController = controller;
    _PlayShowAnim(controller, BeginPart(&ViewControllerLoadAnimation::inShowAnim, std::move(onEnd)));
}

void ViewControllerLoadAnimation::PlayInLoadingAnimation(Action onEnd) {
    _PlayInLoadingAnim(BeginPart(&ViewControllerLoadAnimation::inLoadingAnim, std::move(onEnd)));
}

void ViewControllerLoadAnimation::PlayHideAnimation(Action onEnd) {
    _PlayHideAnim(BeginPart(&ViewControllerLoadAnimation::inHideAnim, std::move(onEnd)));
}

Action ViewControllerLoadAnimation::BeginPart(bool ViewControllerLoadAnimation::*busy, Action onEnd) {
    // Raised before the subclass starts, as a part may end at once and lower it again.
    this->*busy = true;
    // The action may outlive the transition; then only the flag is skipped, and the caller still
    // hears of the end.
    return [self = Ref(this), busy, onEnd = std::move(onEnd)] {
        if (self)
            (*self).*busy = false;
        Call(onEnd);
    };
}

void ViewControllerLoadAnimation::SetBlock(bool block) {
    for (const Ref<Image>& image : GetAllInChildren<Image>())
        image->setRaycastTarget(block);
    for (const Ref<Text>& text : GetAllInChildren<Text>())
        text->setRaycastTarget(block);
}

}  // namespace ember
