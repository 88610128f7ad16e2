#pragma once

#include "platform/widgets/RectTransform.h"

namespace ember {

/// Places its active children in their order, at the end of every frame.
class LayoutGroup : public Component {
public:
    Insets padding;
    Alignment childAlignment{{0.5f, 1}};
    bool fitHeight = false;  ///< Takes the height that its children need, as the content of a ScrollView must.

    static void Describe(Fields<LayoutGroup>& fields);

    void Arrange();

protected:
    using Children = std::vector<RectTransform*>;

    /// Puts a child's rectangle there, in this object's space.
    static void Place(RectTransform& child, const Rect& place);
    Rect Aligned(Vec2 size, const Rect& area) const;

private:
    void OnActivate() override;
    void OnDeactivate() override;

    virtual float HeightNeeded(const Children& children, float width) const = 0;
    virtual void PlaceAll(const Children& children, const Rect& area) const = 0;
};

/// A column, from the top down. The children keep their sizes.
class VerticalLayoutGroup final : public LayoutGroup {
public:
    float spacing = 0;
    bool expandChildHeight = false;  ///< Spare height is shared out as room around each child.

    static void Describe(Fields<VerticalLayoutGroup>& fields);

private:
    float HeightNeeded(const Children& children, float width) const override;
    void PlaceAll(const Children& children, const Rect& area) const override;
};

/// Rows of equal cells, from the top left. The children take the cell's size.
class GridLayoutGroup final : public LayoutGroup {
public:
    Vec2 cellSize{100};
    Vec2 spacing{0};
    int columns = 0;  ///< 0 is as many as fit.

    static void Describe(Fields<GridLayoutGroup>& fields);

private:
    float HeightNeeded(const Children& children, float width) const override;
    void PlaceAll(const Children& children, const Rect& area) const override;
    /// Columns and rows.
    std::pair<int, int> Shape(const Children& children, float width) const;
};

}  // namespace ember
