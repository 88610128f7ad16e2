/*
 * Looks widgets up by name and judges whether they can be seen and tapped. FindVisible walks the
 * canvases from the top one down; Collect gathers the visible matches in tree order, parents
 * before children, and this order settles which one is returned. ScreenCenter supplies the single
 * point on which both visibility and tapping are tested.
 */
#include "platform/widgets/WidgetProbe.h"

#include "platform/render/Screen.h"
#include "platform/widgets/CanvasView.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Widgets.h"

namespace ember::WidgetProbe {
namespace {

constexpr float kFaintestAlpha = 0.05f;

bool IsNamed(const SceneObject& object, std::string_view name) {
    // The first test is cheap and spares building most paths. The added slashes make whole names
    // match: "Row2/Claim" finds Menu/Row2/Claim but not Menu/Row12/Claim.
    return name.ends_with(object.name()) && ("/" + object.path()).ends_with("/" + std::string(name));
}

bool ShowsAnything(const SceneObject& widget, const CanvasView& view) {
    const auto shows = [&](const Ref<Graphic>& graphic) {
        // A transparent graphic still counts if it takes touches, but one scaled to nothing has no
        // area and does not.
        const Vec2 size = view.ToScreen(graphic->transform(), graphic->touchRect().Grown(1)).size();
        return graphic->running() && (graphic->alpha() > kFaintestAlpha || graphic->raycastTarget()) &&
               size.x * size.y >= 1;
    };
    return std::ranges::any_of(widget.GetAllInChildren<Graphic>(), shows);
}

bool IsVisible(const SceneObject& widget, const CanvasView& view) {
    const Vec2 center = ScreenCenter(widget);
    const Ref<ScrollView> window = widget.GetInParents<ScrollView>();
    // Only the middle counts: a widget whose middle is scrolled out is not visible, even if an
    // edge still shows.
    if (window && !view.Covers(window->transform(), RectTransform::Of(*window).rect(), center))
        return false;
    return Rect{Vec2(0), Screen::size()}.Contains(center) && ShowsAnything(widget, view);
}

void Collect(const Transform& at, const CanvasView& view, std::string_view name, std::vector<Ref<SceneObject>>& found) {
    if (IsNamed(at.object(), name) && IsVisible(at.object(), view))
        found.emplace_back(at.object());
    for (const Transform* child : at.childList()) {
        // A child that is not included takes its whole subtree out of the search.
        if (CanvasView::Includes(*child))
            Collect(*child, view, name, found);
    }
}

}  // namespace

Ref<SceneObject> FindVisible(std::string_view name) {
    std::vector<Ref<SceneObject>> found;
    for (const Ref<Canvas>& canvas : World::Use<Widgets>().CanvasesFromTop())
        Collect(canvas->transform(), CanvasView(*canvas), name, found);
    if (found.empty())
        return {};
    const auto reachable =
        std::ranges::find_if(found, [](const Ref<SceneObject>& widget) { return TakesTap(*widget); });
    return reachable != found.end() ? *reachable : found.front();
}

Vec2 ScreenCenter(const SceneObject& widget) {
    const Ref<RectTransform> rect = widget.Get<RectTransform>();
    const Ref<Canvas> canvas = widget.GetInParents<Canvas>();
    // Without a canvas there is nothing to convert by, and the position is taken as it is.
    if (!canvas)
        return widget.transform().position();
    return CanvasView(*canvas).ToScreen(widget.transform(), rect ? rect->rect().center() : Vec2(0));
}

bool TakesTap(const SceneObject& widget) {
    const Ref<SceneObject> target = EventSystem::PressTarget(ScreenCenter(widget));
    // For a label inside a button the target may be the button, which is above the label; it
    // counts because it is also the label's own press handler.
    return target &&
           (target->transform().IsChildOf(widget.transform()) || target == Widgets::PressHandlerOf(widget.object()));
}

std::string TextOf(const SceneObject& widget) {
    const Ref<TextGraphic> text = widget.GetInChildren<TextGraphic>();
    return text ? text->text() : std::string();
}

}  // namespace ember::WidgetProbe
