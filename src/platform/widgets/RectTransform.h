#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Rect.h"

namespace ember {

/// A rectangle tied to the nearest one above it. The transform's local position is where its pivot is: code may
/// write that or anchoredPosition, and either way the object follows its anchors when the parent changes size.
/// With neither anchors nor a size it fills its parent.
class RectTransform final : public Component, private TransformWatcher {
public:
    static void Describe(Fields<RectTransform>& fields);
    /// The rectangle of that object, added when it has none.
    static RectTransform& Of(const SceneMember& member);
    ~RectTransform() override;

    /// In the object's own space, where the pivot is at the origin.
    const Rect& rect() const;
    Vec2 size() const { return rect().size(); }
    /// Whatever the anchors are.
    void setSize(Vec2 size);
    /// What it is larger than the space between its anchors.
    Vec2 sizeDelta() const { return m_SizeDelta.value_or(Vec2(0)); }
    void setSizeDelta(Vec2 delta);

    /// Of the pivot, from the anchors.
    Vec2 anchoredPosition() const;
    void setAnchoredPosition(Vec2 position);
    /// The same with the local z.
    Vec3 anchoredPosition3D() const { return {anchoredPosition(), transform().localPosition().z}; }
    void setAnchoredPosition3D(const Vec3& position);

    Anchors anchors() const;
    Vec2 pivot() const { return m_Pivot.fraction; }
    /// These two keep anchoredPosition and sizeDelta.
    void setAnchors(const Anchors& anchors);
    void setPivot(Vec2 pivot);
    /// Makes it cover its parent exactly.
    void Stretch();

    /// A screen position in the object's own space; nothing when it is on no canvas, or is seen edge-on.
    std::optional<Vec2> ScreenToLocal(Vec2 screenPosition) const;

private:
    friend class Canvas;
    friend class Widgets;

    /// Where the anchors were, in the parent's space, when the local position was last brought up to date.
    /// Content writes the anchored position through it.
    struct Origin {
        Vec2 point;
        void Read(const Node& node, const ReadScope& scope);
    };

    void OnCreate() override;
    void OnReparented() override;

    void LayOutIfStale();
    void LayOut();
    void LayOutIn(const Rect& parent);
    static void LayOutChildren(const Transform& parent, const Rect& rect);
    /// A screen canvas sets its own rectangle and pose.
    void Drive(std::optional<Rect> rect);

    std::optional<Anchors> m_Anchors;
    std::optional<Vec2> m_SizeDelta;
    Insets m_Margin;
    Alignment m_Pivot;
    Origin m_Origin;

    std::optional<Rect> m_DrivenRect;
    Rect m_Rect;
    Vec2 m_AnchorSpan;
    Ref<Transform> m_LastParent;
    bool m_LaidOut = false;
    bool m_Stale = true;
};

}  // namespace ember
