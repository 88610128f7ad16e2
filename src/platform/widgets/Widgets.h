#pragma once

#include "platform/scene/World.h"
#include "platform/widgets/PointerEvent.h"

#include <map>

namespace ember {

class Canvas;
class EventSystem;
class LayoutGroup;
class RectTransform;
class ScrollView;
struct Touch;

/// The widgets' part in the frame: it turns touches into pointer events, and keeps the layout up to date.
class Widgets final : public System {
public:
    // What is running, in the order of activation.
    std::vector<Ref<Canvas>> canvases;
    std::vector<Ref<LayoutGroup>> layoutGroups;
    std::vector<Ref<ScrollView>> scrollViews;
    std::vector<Ref<EventSystem>> eventSystems;

    std::vector<Ref<RectTransform>> staleRects;

    /// A strip of an overlay, across the top or the bottom of the screen. While it shows, the canvases under it end
    /// where it begins, so that it covers nothing.
    Ref<RectTransform> edgeStrip;

    /// The canvases that are seen, the one drawn last first.
    std::vector<Ref<Canvas>> CanvasesFromTop() const;
    /// The nearest object at or above this one that hears presses.
    static Ref<SceneObject> PressHandlerOf(Ref<SceneObject> object);

private:
    struct Press {
        Vec2 position;
        Ref<SceneObject> pressed;
        Ref<SceneObject> draggable;
        bool dragging = false;
    };

    void BeginFrame() override { FitCanvases(); }
    void DispatchEvents() override;
    void EndFrame() override;

    void FitCanvases();
    void BeginPress(const Touch& touch);
    static void Drag(Press& press, const PointerEvent& event);
    static void EndPress(const Press& press, const PointerEvent& event, bool mayClick);

    std::map<int, Press> m_Presses;  ///< By finger.
};

}  // namespace ember
