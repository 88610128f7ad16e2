/*
 * Keeps the stack of screens and moves between them. BeginLoad puts a display on top and plays the
 * transition's show part, StartLoading runs the loading part beside WillLoad, and DidLoad finishes
 * once both are done, after which the transition hides. Going back pops the top, closes it and,
 * unless it was an overlay, makes the one below load again without the show and loading parts.
 * Hooks run guarded, so a failing screen does not halt the sequence.
 */
#include "ui/navigation/ViewControllerNav.h"

#include "core/DoActionDelay.h"
#include "platform/content/Fields.h"
#include "platform/services/Log.h"

namespace ember {
namespace {

/// Real seconds that put a step off to the next frame.
constexpr float kStepDelay = 0.01f;

/// For screens that are on their way out, whose faults no longer matter.
template <class F>
void IgnoringFaults(F work) {
    try {
        work();
    } catch (...) {  // NOLINT(bugprone-empty-catch)
    }
}

}  // namespace

REGISTER_COMPONENT(ViewControllerNav);

ember::DoActionDelay& ViewControllerNav::DoActionDelay() {
    return AddOnce(m_DoActionDelay);
}

Ref<ViewController> ViewControllerNav::Find(const std::type_info& type,
                                            std::optional<std::string_view> displayId) const {
    for (const Ref<ViewController>& display : m_Displays) {
        const ViewController* found = display.get();
        // The type must match exactly; an object of a derived class is not found. Without an id,
        // the first display of the type is taken.
        if (found && typeid(*found) == type && (!displayId || found->viewId() == *displayId))
            return display;
    }
    return {};
}

Ref<ViewController> ViewControllerNav::GetPeek() const {
    return m_Stack.empty() ? Ref<ViewController>() : m_Stack.back();
}

Ref<ViewController> ViewControllerNav::Pop() {
    const Ref<ViewController> top = GetPeek();
    Remove(top);
    return top;
}

void ViewControllerNav::MoveToTop(Ref<ViewController> display) {
    // A display that is not on the stack is not added.
    if (std::erase(m_Stack, display) > 0)
        m_Stack.push_back(display);
}

void ViewControllerNav::Remove(Ref<ViewController> display) {
    std::erase(m_Stack, display);
}

int ViewControllerNav::GetIndex(Ref<ViewController> display) const {
    const auto found = std::find(m_Stack.begin(), m_Stack.end(), display);
    // A display that is not on the stack gives 0, the same as the bottom one.
    return found == m_Stack.end() ? 0 : int(found - m_Stack.begin());
}

bool ViewControllerNav::PlaysTransition(const ViewController& display) const {
    const auto asked = m_PlayAnim.find(display.viewId());
    // The choice is remembered by view id from the last load; an id with no entry plays the
    // transition.
    return UIChangeAnimation && (asked == m_PlayAnim.end() || asked->second);
}

// Steps run later, and the display may be gone by then; in that case the step is dropped and the
// load ends there.
Action ViewControllerNav::StepAction(void (ViewControllerNav::*step)(Load), Load load) {
    return Bind([this, step, load] {
        if (load.display)
            (this->*step)(load);
    });
}

void ViewControllerNav::BeginLoad(ViewController& display, Ref<ViewController> covered, bool showAnim, bool deletePreUI,
                                  const Action& init) {
    Log::Info("toload  displayId:" + display.viewId());
    m_PlayAnim[display.viewId()] = showAnim;
    // Taken out first, so that a display is on the stack only once however often it is loaded.
    Remove(display);
    m_Stack.emplace_back(display);

    display.deletePreView = deletePreUI;
    // Runs after deletePreView is set, so init can still change it, and before any hook that loads
    // content.
    Guard(init, &display);
    // Does a pending deletion now; left to its timer, it would destroy the content about to be
    // made.
    if (std::exchange(display.toDelete, false))
        Guard([&] { display.OnViewDelete(); }, &display);

    // Loading the display that is already on top leaves no previous one, or it would hide itself.
    const Load load{display, covered.get() == &display ? Ref<ViewController>() : covered};
    const Action next = StepAction(&ViewControllerNav::StartLoading, load);
    if (!PlaysTransition(display))
        DoActionDelay().DelayDoAction(kStepDelay, next);
    else if (!Guard([&] { UIChangeAnimation->PlayShowAnimation(display, next); }, this))
        next();
}

void ViewControllerNav::StartLoading(Load load) {
    // Content and animation finish in either order, and whichever comes second calls DidLoad. Both
    // flags are set before the animation starts, as it may end at once: animEnd is then true while
    // loadDCEnd is still false, and WillLoad does the finishing.
    loadDCEnd = false;
    animEnd = !PlaysTransition(*load.display);
    if (animEnd) {
        WillLoad(load);
        return;
    }
    const Action onEnd = StepAction(&ViewControllerNav::OnLoadingAnimEnd, load);
    if (!Guard([&] { UIChangeAnimation->PlayInLoadingAnimation(onEnd); }, this))
        animEnd = true;
    DoActionDelay().DelayDoAction(kStepDelay, StepAction(&ViewControllerNav::WillLoad, load));
}

void ViewControllerNav::OnLoadingAnimEnd(Load load) {
    animEnd = true;
    if (loadDCEnd)
        DidLoad(load);
}

void ViewControllerNav::WillLoad(Load load) {
    ViewController& display = *load.display;
    // The player may have asked for the previous display again while the transition played.
    const bool calledBack = load.previous == GetPeek();
    if (ViewController* previous = load.previous.get(); previous && display.deletePreView && !calledBack) {
        Guard([&] { previous->WillHideView(); }, previous);
        OnDisplayClose.Raise(*previous);
        // The panel is not destroyed here: the display's own OnFrame does it after
        // deleteDelayTime.
        previous->toDelete = true;
    }
    Log::Info("loading " + display.object().name());
    Guard([&] { display.WillLoadView(); }, &display);
    // Set even when the hook failed, or the transition would stay up for good.
    loadDCEnd = true;
    if (animEnd)
        DidLoad(load);
}

void ViewControllerNav::DidLoad(Load load) {
    if (load.previous)
        load.previous->OnDidHideView();
    ViewController& display = *load.display;
    display.OnDidLoadView([&] { AfterTransition(display, &ViewController::OnLoadedViewEnd); });
}

void ViewControllerNav::AfterTransition(ViewController& display, void (ViewController::*hook)()) {
    // Holds a reference that is tested on use, as the display may be destroyed while the
    // transition goes away.
    const Action callHook = [target = Ref(display), hook] {
        if (target)
            Guard([&] { ((*target).*hook)(); }, target.get());
    };
    // The hook is called directly when no transition plays or it fails to start, so the content is
    // still finished or deleted.
    if (!PlaysTransition(display) || !Guard([&] { UIChangeAnimation->PlayHideAnimation(callHook); }, this))
        callHook();
}

void ViewControllerNav::Close(ViewController& display) {
    IgnoringFaults([&] {
        display.WillHideView();
        OnDisplayClose.Raise(display);
    });
}

void ViewControllerNav::GoBackToPreDC() {
    const Ref<ViewController> display = Pop();
    if (!display)
        return;
    Close(*display);
    Log::Info("GoBackToPreDC OnDCToDisActive:" + display->object().name());
    // The content is deleted only after the hide part, when one plays.
    display->OnDidHideView([&] { AfterTransition(*display, &ViewController::OnViewDelete); });
    // An overlay left the display below it loaded, so that one needs no new load.
    if (display->deletePreView)
        JustActiveDC(GetPeek());
}

void ViewControllerNav::JustActiveDC(Ref<ViewController> display) {
    if (!display)
        return;
    // A deletion still pending would take the content away again.
    if (std::exchange(display->toDelete, false))
        Guard([&] { display->OnViewDelete(); }, display.get());
    Guard([&] { display->WillLoadView(); }, display.get());
    // There is no previous display to hide here, as the caller has already closed the one that was
    // on top.
    DidLoad({display, {}});
}

void ViewControllerNav::ReleaseAll() {
    // Goes through a copy, as a hook may change the list, and through all displays rather than the
    // stack, so those already popped are released too.
    for (const Ref<ViewController>& display : std::vector(m_Displays)) {
        if (!display)
            continue;
        Close(*display);
        display->OnDidHideView();
        // Has its own guard, so that a fault while closing does not keep the content from being
        // deleted.
        IgnoringFaults([&] { display->OnViewDelete(); });
    }
    m_Stack.clear();
    DestroyTransition();
}

void ViewControllerNav::OnRemove() {
    // The transition is destroyed explicitly when the navigator goes.
    DestroyTransition();
}

void ViewControllerNav::DestroyTransition() {
    DestroyObject(UIChangeAnimation);
}

}  // namespace ember
