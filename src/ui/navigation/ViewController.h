#pragma once

#include "platform/scene/Component.h"

namespace ember {

class ViewControllerNav;

/// A display: one screen on a navigator's stack. It lives as long as the navigator; only its content, a panel that
/// its hooks make and destroy, comes and goes.
class ViewController : public Component {
public:
    using Callback = std::function<void(ViewController&)>;

    bool deletePreView = true;  ///< False for an overlay, which leaves the display below it as it is.
    bool toDelete = false;
    float deleteDelayTime = 0.8f;  ///< Leaves the panel the time to fade out.
    float timer = 0;

    const std::string& viewId() const { return m_ViewId; }
    void setViewId(std::string viewId) { m_ViewId = std::move(viewId); }
    Ref<ViewControllerNav> parentNav() const;
    void RemoveFromNav();

    /// Make or refresh the content. Never runs inside LoadDisplay, so a caller can fill the display's fields first.
    virtual void WillLoadView() {}
    virtual void DidLoadView() {}
    /// The transition is over.
    virtual void OnLoadedViewEnd() {}
    /// Start to hide the content.
    virtual void WillHideView() {}
    virtual void DidHideView() {}
    /// Destroy the content.
    virtual void OnViewDelete() {}

    void WillLoadView(const Callback& onEnd);
    void OnDidLoadView(const Action& initEnd);
    void OnDidHideView(const Action& onEnd = {});

protected:
    void OnFrame() override;

private:
    std::string m_ViewId;
};

}  // namespace ember
