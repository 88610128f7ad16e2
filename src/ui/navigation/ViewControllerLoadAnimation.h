#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ViewController;

/// A transition in three parts: it comes up, stays while something loads, and goes.
class ViewControllerLoadAnimation : public Component {
public:
    bool inShowAnim = false;
    bool inLoadingAnim = false;
    bool inHideAnim = false;

    /// The display that it last came up for; none for a change of scene.
    Ref<ViewController> CurViewController() const { return m_CurViewController; }

    void PlayShowAnimation(Ref<ViewController> controller, Action onEnd);
    void PlayInLoadingAnimation(Action onEnd);
    void PlayHideAnimation(Action onEnd);

protected:
    /// Sets whether the images and texts of the transition take touches.
    void SetBlock(bool block);

private:
    // Each calls onEnd when its part is over.
    virtual void _PlayShowAnim(Ref<ViewController> controller, Action onEnd) = 0;
    virtual void _PlayInLoadingAnim(Action onEnd) = 0;
    virtual void _PlayHideAnim(Action onEnd) = 0;

    /// Sets the busy flag, and gives the end action that clears it.
    Action BeginPart(bool ViewControllerLoadAnimation::*busy, Action onEnd);

    Ref<ViewController> m_CurViewController;
};

}  // namespace ember
