/*
 * Finds which objects lie under a screen point by going through the canvases from the top and each
 * tree in the reverse of its painting order. RaycastAll gathers the hits, and IsPointerOverUI and
 * PressTarget are questions put to its result. Running systems enlist in the world's Widgets,
 * where the first that still exists is the current one.
 */
#include "platform/widgets/EventSystem.h"

#include "platform/content/Fields.h"
#include "platform/input/Input.h"
#include "platform/widgets/CanvasView.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widgets.h"

namespace ember {
namespace {

// An object is added after its children, which are painted over it, so the list runs from the
// topmost down. A ScrollView blocks touches on children outside its rectangle, but its own
// graphics are still tested below.
void CollectHits(const CanvasView& view, const Transform& at, Vec2 point, std::vector<Ref<SceneObject>>& hits) {
    if (!at.childList().empty() && (!at.Get<ScrollView>() || view.Covers(at, RectTransform::Of(at).rect(), point))) {
        for (auto child = at.childList().rbegin(); child != at.childList().rend(); ++child) {
            if (CanvasView::Includes(**child))
                CollectHits(view, **child, point, hits);
        }
    }
    const auto takesIt = [&](const std::unique_ptr<Component>& component) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        // raycastTarget comes last because it may have to search the object's handlers.
        return graphic && graphic->running() && view.Covers(at, graphic->touchRect(), point) &&
               graphic->raycastTarget();
    };
    // An object with several graphics under the point is added once.
    if (std::ranges::any_of(at.object().components(), takesIt))
        hits.emplace_back(at.object());
}

}  // namespace

REGISTER_COMPONENT(EventSystem);

Ref<EventSystem> EventSystem::current() {
    for (const Ref<EventSystem>& system : World::Use<Widgets>().eventSystems) {
        if (system)
            return system;
    }
    return {};
}

std::vector<Ref<SceneObject>> EventSystem::RaycastAll(Vec2 screenPosition) {
    std::vector<Ref<SceneObject>> hits;
    for (const Ref<Canvas>& canvas : World::Use<Widgets>().CanvasesFromTop()) {
        const Ref<GraphicRaycaster> raycaster = canvas->Get<GraphicRaycaster>();
        if (raycaster && raycaster->running())
            CollectHits(CanvasView(*canvas), canvas->transform(), screenPosition, hits);
    }
    return hits;
}

bool EventSystem::IsPointerOverUI(int pointerId) {
    // Zero and below ask about the mouse position without looking at touches. Other ids must match
    // a current touch, so a lifted finger gives false.
    if (pointerId <= 0)
        return !RaycastAll(Input::mousePosition()).empty();
    return std::ranges::any_of(Input::touches(), [pointerId](const Touch& touch) {
        return touch.fingerId == pointerId && !RaycastAll(touch.position).empty();
    });
}

Ref<SceneObject> EventSystem::PressTarget(Vec2 screenPosition) {
    const std::vector<Ref<SceneObject>> hits = RaycastAll(screenPosition);
    if (hits.empty())
        return {};
    // Just the topmost hit is asked for a handler; one without still blocks what lies beneath it.
    const Ref<SceneObject> handler = Widgets::PressHandlerOf(hits.front());
    return handler ? handler : hits.front();
}

void EventSystem::OnActivate() {
    World::Use<Widgets>().eventSystems.emplace_back(this);
}

void EventSystem::OnDeactivate() {
    std::erase(World::Use<Widgets>().eventSystems, Ref(this));
}

}  // namespace ember
