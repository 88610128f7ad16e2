/*
 * Lines up the active children of an object in a column or a grid. Arrange collects them, sets the
 * group's own height if it should fit, and hands the area within the padding to PlaceAll.
 * HeightNeeded must count the same rows and gaps that PlaceAll lays out, or a fitted group would
 * not match its content. Active groups enlist in the world's Widgets.
 */
#include "platform/widgets/LayoutGroup.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Widgets.h"

namespace ember {

void LayoutGroup::Describe(Fields<LayoutGroup>& fields) {
    fields.Add("padding", &LayoutGroup::padding);
    fields.Add("childAlignment", &LayoutGroup::childAlignment);
    fields.Add("fitHeight", &LayoutGroup::fitHeight);
}

void LayoutGroup::Arrange() {
    Children children;
    for (const Transform* child : transform().childList()) {
        // Children that are switched off or destroyed are left out, so they leave no gap.
        if (child->object().activeSelf() && !child->object().destroyed())
            children.push_back(&RectTransform::Of(*child));
    }
    RectTransform& own = RectTransform::Of(*this);
    if (fitHeight) {
        // The height is settled before the area is read for PlaceAll. The width goes in because
        // the number of rows in a grid depends on it.
        const float needed = HeightNeeded(children, own.rect().Inset(padding).width());
        own.setSize({own.size().x, needed + padding.bottom + padding.top});
    }
    PlaceAll(children, own.rect().Inset(padding));
}

void LayoutGroup::Place(RectTransform& child, const Rect& place) {
    child.setSize(place.size());
    // A position refers to the child's pivot, so the matching point of the place is used; depth is
    // kept.
    const Vec3 position{place.PointAt(child.pivot()), child.transform().localPosition().z};
    if (position != child.transform().localPosition())
        child.transform().setLocalPosition(position);
}

Rect LayoutGroup::Aligned(Vec2 size, const Rect& area) const {
    // Fraction 0 sits at the low side and 1 at the high one: a width of 60 in 100 at 0.5 leaves 20
    // on each side. A size beyond the area sticks out in the same proportion.
    const Vec2 min = area.min + (area.size() - size) * childAlignment.fraction;
    return {min, min + size};
}

void LayoutGroup::OnActivate() {
    World::Use<Widgets>().layoutGroups.emplace_back(this);
}

void LayoutGroup::OnDeactivate() {
    std::erase(World::Use<Widgets>().layoutGroups, Ref(this));
}

void VerticalLayoutGroup::Describe(Fields<VerticalLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("spacing", &VerticalLayoutGroup::spacing);
    fields.Add("expandChildHeight", &VerticalLayoutGroup::expandChildHeight);
}
REGISTER_COMPONENT(VerticalLayoutGroup);

float VerticalLayoutGroup::HeightNeeded(const Children& children, float) const {
    float height = 0;
    // Uses the size delta because the full size of a stretched child would include the column's
    // own height. Heights of 30 and 50 with a spacing of 10 add up to 100, less the last gap 90.
    for (const RectTransform* child : children)
        height += child->sizeDelta().y + spacing;
    return children.empty() ? 0 : height - spacing;
}

void VerticalLayoutGroup::PlaceAll(const Children& children, const Rect& area) const {
    const float needed = HeightNeeded(children, area.width());
    const float spare = expandChildHeight ? std::max(area.height() - needed, 0.0f) : 0;
    // Only the top of this rectangle is used, so its width can be 0.
    float top = Aligned({0, needed + spare}, area).max.y;
    for (RectTransform* child : children) {
        // A height that followed the column's would make a fitted column grow without end.
        if (const Anchors anchors = child->anchors(); anchors.min.y != anchors.max.y)
            child->setAnchors({{anchors.min.x, 1}, {anchors.max.x, 1}});
        // Half a share goes above and half below each child: 110 spare for two children is 27.5 on
        // each side.
        const float room = spare / float(2 * children.size());
        const float bottom = top - room - child->size().y;
        // The strip is exactly as tall as the child, so the alignment acts only sideways here.
        Place(*child, Aligned(child->size(), {{area.min.x, bottom}, {area.max.x, top - room}}));
        top = bottom - room - spacing;
    }
}

void GridLayoutGroup::Describe(Fields<GridLayoutGroup>& fields) {
    fields.Inherit<LayoutGroup>();
    fields.Add("cellSize", &GridLayoutGroup::cellSize);
    fields.Add("spacing", &GridLayoutGroup::spacing);
    fields.Add("columns", &GridLayoutGroup::columns);
}
REGISTER_COMPONENT(GridLayoutGroup);

std::pair<int, int> GridLayoutGroup::Shape(const Children& children, float width) const {
    constexpr float kRounding = 0.01f;
    const int count = int(children.size());
    // One spacing is added since the last cell needs none after it: cells of 100 with gaps of 10
    // in 320 give 330 / 110 = 3. The small rounding term keeps a width that is a hair short from
    // losing a column.
    const int fitting = int((width + spacing.x + kRounding) / std::max(cellSize.x + spacing.x, 1.0f));
    // No wider than the number of children, so a short single row is aligned by its true width; at
    // least 1, as the next line divides by it.
    const int across = std::max(std::min(columns > 0 ? columns : fitting, count), 1);
    return {across, (count + across - 1) / across};
}

float GridLayoutGroup::HeightNeeded(const Children& children, float width) const {
    return std::max(float(Shape(children, width).second) * (cellSize.y + spacing.y) - spacing.y, 0.0f);
}

void GridLayoutGroup::PlaceAll(const Children& children, const Rect& area) const {
    const auto [across, down] = Shape(children, area.width());
    const Vec2 step = cellSize + spacing;
    const Rect grid = Aligned(Vec2(across, down) * step - spacing, area);
    for (int i = 0; i < std::ssize(children); ++i) {
        // Y points up while rows fill from the top, so with three rows the first child gets row 2
        // and the last row is 0.
        const Vec2 min = grid.min + Vec2(i % across, down - 1 - i / across) * step;
        Place(*children[i], {min, min + cellSize});
    }
}

}  // namespace ember
