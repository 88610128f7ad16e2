#pragma once

#include "platform/content/TypeInfo.h"
#include "ui/navigation/ViewController.h"
#include "ui/navigation/ViewControllerLoadAnimation.h"

#include <map>

namespace ember {

class DoActionDelay;

/// The stack of screens. A display is known by its exact type and an id, by default the name of that type.
/// A load may start only once the one before it has come to DidLoadView.
class ViewControllerNav : public Component {
public:
    template <class T>
    using InitAction = std::function<void(T&)>;

    Ref<ViewControllerLoadAnimation> UIChangeAnimation;  ///< Optional. Its object goes with the navigator.
    Event<ViewController&> OnDisplayClose;               ///< A display is covered, popped or released.

    /// Finds or makes the display and puts it on top. Its WillLoadView comes in a later frame.
    template <class T>
    Ref<T> LoadDisplay(std::string displayId, bool showAnim, InitAction<T> onInit, bool DeletePreUI) {
        if (displayId.empty())
            displayId = TypeName(typeid(T));
        const Ref<ViewController> covered = GetPeek();
        Ref<T> display = FindDisplay<T>(displayId);
        if (!display)
            display = CreateDisplay<T>(displayId);
        BeginLoad(*display, covered, showAnim, DeletePreUI, [&] { Call(onInit, *display); });
        return display;
    }
    template <class T>
    Ref<T> LoadDisplay(bool showAnim = true) {
        return LoadDisplay<T>({}, showAnim, {}, true);
    }
    /// With deletePreUI false the display is an overlay.
    template <class T>
    Ref<T> LoadDisplay(InitAction<T> onInit, bool deletePreUI) {
        return LoadDisplay<T>({}, true, std::move(onInit), deletePreUI);
    }

    template <class T>
    Ref<T> FindDisplay(std::optional<std::string_view> displayId = {}) const {
        return Find(typeid(T), displayId).template As<T>();
    }
    template <class T>
    Ref<T> CreateDisplay(std::string displayId, InitAction<T> /*onInit*/ = {}) {
        const Ref<T> display = SceneObject::Create(TypeName(typeid(T)), transform())->template Add<T>();
        display->setViewId(std::move(displayId));
        m_Displays.push_back(display);
        m_Stack.push_back(display);
        return display;
    }

    Ref<ViewController> GetPeek() const;
    Ref<ViewController> Pop();
    void MoveToTop(Ref<ViewController> display);
    void Remove(Ref<ViewController> display);
    /// From the bottom of the stack; 0 for a display that is not in it.
    int GetIndex(Ref<ViewController> display) const;

    /// Pops the top display and shows the one that it covered again.
    void GoBackToPreDC();
    /// Shows a display again, without the transition's show part.
    void JustActiveDC(Ref<ViewController> display);
    /// Hides and deletes the content of every display, empties the stack and destroys the transition.
    void ReleaseAll();

private:
    /// One change of screen, as it passes from step to step.
    struct Load {
        Ref<ViewController> display;
        Ref<ViewController> previous;
    };

    void OnRemove() override;

    ember::DoActionDelay& DoActionDelay();
    Ref<ViewController> Find(const std::type_info& type, std::optional<std::string_view> displayId) const;
    bool PlaysTransition(const ViewController& display) const;
    Action StepAction(void (ViewControllerNav::*step)(Load), Load load);

    void BeginLoad(ViewController& display, Ref<ViewController> covered, bool showAnim, bool deletePreUI,
                   const Action& init);
    void StartLoading(Load load);
    void OnLoadingAnimEnd(Load load);
    void WillLoad(Load load);
    void DidLoad(Load load);
    /// Calls a hook of the display once the transition has gone, or at once when the display plays none.
    void AfterTransition(ViewController& display, void (ViewController::*hook)());
    void Close(ViewController& display);
    void DestroyTransition();

    std::vector<Ref<ViewController>> m_Displays;  ///< Every display made, in that order.
    std::vector<Ref<ViewController>> m_Stack;     ///< The top is last.
    std::map<std::string, bool> m_PlayAnim;       ///< By display id: whether its last load asked for the transition.
    // The transition's loading part and the display's WillLoadView run side by side; the later one goes on.
    bool animEnd = false;
    bool loadDCEnd = false;
    Ref<ember::DoActionDelay> m_DoActionDelay;
};

}  // namespace ember
