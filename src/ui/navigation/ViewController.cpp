/*
 * Wraps a screen's hooks for its navigator, so that a fault in one does not keep the end action
 * from running, and carries out delayed deletions.
 */
#include "ui/navigation/ViewController.h"

#include "ui/navigation/ViewControllerNav.h"

namespace ember {

Ref<ViewControllerNav> ViewController::parentNav() const {
    return GetInParents<ViewControllerNav>();
}

void ViewController::RemoveFromNav() {
    if (const Ref<ViewControllerNav> nav = parentNav())
        nav->Remove(this);
}

void ViewController::WillLoadView(const Callback& onEnd) {
    WillLoadView();
    Call(onEnd, *this);
}

void ViewController::OnDidLoadView(const Action& initEnd) {
    // Time counted for a deletion that was called off must not shorten the next one.
    timer = 0;
    Guard([&] { DidLoadView(); }, this);
    Call(initEnd);
}

void ViewController::OnDidHideView(const Action& onEnd) {
    Guard([&] { DidHideView(); }, this);
    Call(onEnd);
}

void ViewController::OnFrame() {
    if (!toDelete)
        return;
    timer += Time::deltaTime();
    if (timer > deleteDelayTime) {
        timer = 0;
        // Cleared before the hook, so that one request deletes once.
        toDelete = false;
        OnViewDelete();
    }
}

}  // namespace ember
