/*
 * Routes touches to the widgets under them and lays the widgets out at the end of the frame.
 * DispatchEvents keeps one Press for each finger, from the touch's beginning until it is lifted,
 * and passes it through BeginPress, Drag and EndPress. Each of these reaches components through
 * Send, which addresses the listening handlers of one object. Canvases are fitted at both ends of
 * the frame, so that input and layout each start from current sizes.
 */
#include "platform/widgets/Widgets.h"

#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/LayoutGroup.h"
#include "platform/widgets/ScrollView.h"

namespace ember {
namespace {

/// How far a finger moves before it drags, as a share of the screen's width.
constexpr float kDragThreshold = 0.018f;

template <class Handler>
Handler* AsListening(Component& component) {
    auto* handler = dynamic_cast<Handler*>(&component);
    return handler && component.running() && handler->takesTouches() ? handler : nullptr;
}

template <class... Handlers>
Ref<SceneObject> NearestWith(Ref<SceneObject> object) {
    // The climb starts at the object itself and ends at the first one where a component listens as
    // any of the handlers, or with nothing above the root.
    for (Ref<Transform> at = object ? &object->transform() : nullptr; at; at = at->parent()) {
        for (const std::unique_ptr<Component>& component : at->object().components()) {
            if ((AsListening<Handlers>(*component) || ...))
                return at->object();
        }
    }
    return {};
}

template <class Handler>
void Send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object)
        return;
    for (const Ref<Component>& component : object->GetAll<Component>()) {
        // An earlier handler may have destroyed this component, so the reference is tested just
        // before its turn.
        if (Handler* handler = component ? AsListening<Handler>(*component) : nullptr)
            Guard([&] { (handler->*method)(event); }, component.get());
    }
}

Ref<SceneObject> TopmostAt(Vec2 position) {
    const std::vector<Ref<SceneObject>> hits = EventSystem::RaycastAll(position);
    return hits.empty() ? nullptr : hits.front();
}

template <class T>
void CallOnAll(const std::vector<Ref<T>>& members, auto method) {
    // The list is live and a call may add to it. Counting by index with a fresh size survives that
    // and reaches the newcomers in the same pass.
    for (std::size_t i = 0; i < members.size(); ++i) {
        if (T* member = members[i].get())
            Guard([&] { (member->*method)(); }, member);
    }
}

}  // namespace

std::vector<Ref<Canvas>> Widgets::CanvasesFromTop() const {
    std::vector<Ref<Canvas>> seen;
    // Copying in reverse puts the latest activated first, and the stable sort keeps that order
    // among equals.
    std::copy_if(canvases.rbegin(), canvases.rend(), std::back_inserter(seen), [](const Ref<Canvas>& canvas) {
        return canvas && (canvas->viewer() ? canvas->viewer()->running() : canvas->renderMode() != RenderMode::World);
    });
    std::ranges::stable_sort(seen, std::greater(), [](const Ref<Canvas>& canvas) {
        const Ref<Camera> camera = canvas->viewer();
        // Sorted from the greatest: canvases without a camera, then by higher camera depth, then
        // those outside the world before those in it, then by higher sortingOrder.
        return std::tuple(!camera, camera ? camera->depth : 0, canvas->renderMode() != RenderMode::World,
                          canvas->sortingOrder);
    });
    return seen;
}

Ref<SceneObject> Widgets::PressHandlerOf(Ref<SceneObject> object) {
    return NearestWith<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler>(object);
}

void Widgets::DispatchEvents() {
    for (const Touch& touch : Input::touches()) {
        if (touch.phase == TouchPhase::Began && EventSystem::current())
            BeginPress(touch);
        const auto found = m_Presses.find(touch.fingerId);
        // A touch that began while no event system was current has no press, and its later phases
        // are passed over.
        if (found == m_Presses.end())
            continue;

        Press& press = found->second;
        const PointerEvent event{touch.fingerId, touch.position, touch.deltaPosition};
        if (event.delta != Vec2(0))
            Drag(press, event);
        if (touch.lifted()) {
            EndPress(press, event, touch.phase == TouchPhase::Ended);
            m_Presses.erase(found);
        }
    }
}

void Widgets::BeginPress(const Touch& touch) {
    const Ref<SceneObject> hit = TopmostAt(touch.position);
    // The two can differ: on a button in a scrolling list, the button may hear the press and the
    // list the drag.
    const Press press{touch.position, PressHandlerOf(hit), NearestWith<IDragHandler>(hit)};
    m_Presses[touch.fingerId] = press;
    Send(press.pressed, &IPointerDownHandler::OnPointerDown, {touch.fingerId, touch.position});
}

void Widgets::Drag(Press& press, const PointerEvent& event) {
    if (!press.draggable)
        return;
    if (!press.dragging) {
        // On a screen 1000 pixels wide the drag starts 18 pixels from where the finger came down.
        if (Distance(event.position, press.position) < kDragThreshold * Screen::size().x)
            return;
        press.dragging = true;
        // The drag takes the touch over: the pressed object hears its release now and is
        // forgotten, so EndPress sends it neither a second release nor a click. An object that
        // handles both stays pressed.
        if (press.pressed != press.draggable)
            Send(std::exchange(press.pressed, nullptr), &IPointerUpHandler::OnPointerUp, event);
        Send(press.draggable, &IDragHandler::OnBeginDrag, event);
    }
    Send(press.draggable, &IDragHandler::OnDrag, event);
}

void Widgets::EndPress(const Press& press, const PointerEvent& event, bool mayClick) {
    // Decided before the release is sent, since its handler may change what lies under the finger.
    // The test for null keeps a press on nothing from matching a release on nothing.
    const bool clicked = mayClick && press.pressed && PressHandlerOf(TopmostAt(event.position)) == press.pressed;
    Send(press.pressed, &IPointerUpHandler::OnPointerUp, event);
    if (clicked)
        Send(press.pressed, &IPointerClickHandler::OnPointerClick, event);
    if (press.dragging)
        Send(press.draggable, &IDragHandler::OnEndDrag, event);
}

void Widgets::FitCanvases() {
    CallOnAll(canvases, &Canvas::Fit);
}

void Widgets::EndFrame() {
    // The order runs from the outside in: rectangles depend on the canvases, groups on the
    // rectangles, and scrolled content on the groups. What becomes stale after the clear waits for
    // the next frame.
    FitCanvases();
    CallOnAll(staleRects, &RectTransform::LayOutIfStale);
    staleRects.clear();
    CallOnAll(layoutGroups, &LayoutGroup::Arrange);
    CallOnAll(scrollViews, &ScrollView::PlaceContent);
}

}  // namespace ember
