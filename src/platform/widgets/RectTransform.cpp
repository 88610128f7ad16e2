#include "platform/widgets/RectTransform.h"

#include "platform/content/Fields.h"
#include "platform/widgets/CanvasView.h"
#include "platform/widgets/Widgets.h"

namespace ember {
namespace {

const Anchors kStretched{Vec2(0), Vec2(1)};
/// A smaller change of size is rounding.
constexpr float kSizeTolerance = 1e-3f;

void SetLocalXY(Transform& transform, Vec2 position) {
    if (position != Vec2(transform.localPosition()))
        transform.setLocalPosition({position, transform.localPosition().z});
}

}  // namespace

void RectTransform::Describe(Fields<RectTransform>& fields) {
    fields.Add("anchor", &RectTransform::m_Anchors);
    fields.Add("pos", &RectTransform::m_Origin);
    fields.Add("size", &RectTransform::m_SizeDelta);
    fields.Add("margin", &RectTransform::m_Margin);
    fields.Add("pivot", &RectTransform::m_Pivot);
}
REGISTER_COMPONENT(RectTransform);

void RectTransform::Origin::Read(const Node& node, const ReadScope& scope) {
    SetLocalXY(scope.holder->transform(), point + ReadAs<Vec2>(node));
}

RectTransform& RectTransform::Of(const SceneMember& member) {
    return *member.GetOrAdd<RectTransform>();
}

RectTransform::~RectTransform() {
    if (m_LaidOut)
        transform().RemoveWatcher(*this);
}

const Rect& RectTransform::rect() const {
    const_cast<RectTransform*>(this)->LayOutIfStale();
    return m_Rect;
}

void RectTransform::setSize(Vec2 size) {
    if (Distance(size, this->size()) < kSizeTolerance)
        return;
    m_Anchors = anchors();
    setSizeDelta(size - m_AnchorSpan);
}

void RectTransform::setSizeDelta(Vec2 delta) {
    LayOutIfStale();
    m_SizeDelta = delta;
    LayOut();
}

Vec2 RectTransform::anchoredPosition() const {
    rect();
    return Vec2(transform().localPosition()) - m_Origin.point;
}

void RectTransform::setAnchoredPosition(Vec2 position) {
    LayOutIfStale();
    SetLocalXY(transform(), m_Origin.point + position);
}

void RectTransform::setAnchoredPosition3D(const Vec3& position) {
    LayOutIfStale();
    transform().setLocalPosition(position + Vec3(m_Origin.point, 0));
}

Anchors RectTransform::anchors() const {
    return m_Anchors.value_or(m_SizeDelta ? Anchors{} : kStretched);
}

void RectTransform::setAnchors(const Anchors& anchors) {
    LayOutIfStale();
    m_Anchors = anchors;
    LayOut();
}

void RectTransform::setPivot(Vec2 pivot) {
    LayOutIfStale();
    m_Pivot.fraction = pivot;
    LayOut();
}

void RectTransform::Stretch() {
    m_Margin = {};
    m_SizeDelta.reset();
    setAnchors(kStretched);
    setAnchoredPosition(Vec2(0));
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 screenPosition) const {
    const Ref<Canvas> canvas = GetInParents<Canvas>();
    return canvas ? CanvasView(*canvas).ToLocal(transform(), screenPosition) : std::nullopt;
}

void RectTransform::OnCreate() {
    LayOutIfStale();
}

void RectTransform::OnReparented() {
    if (!std::exchange(m_Stale, true))
        World::Use<Widgets>().staleRects.emplace_back(this);
}

void RectTransform::LayOutIfStale() {
    if (m_Stale)
        LayOut();
}

void RectTransform::LayOut() {
    const Ref<Transform> parent = transform().parent();
    const Ref<RectTransform> above = parent ? parent->GetInParents<RectTransform>() : nullptr;
    LayOutIn(above ? above->rect() : Rect{});
}

void RectTransform::LayOutIn(const Rect& parent) {
    const Rect inner = parent.Inset(m_Margin);
    const Rect span{inner.PointAt(anchors().min), inner.PointAt(anchors().max)};
    const Vec2 origin = span.PointAt(pivot());
    const bool first = !m_LaidOut;
    if (first)
        transform().AddWatcher(*this);

    // A new parent has already given the object the position that it is to have.
    const bool sameParent = first || m_LastParent == transform().parent();
    if (sameParent && !m_DrivenRect)
        SetLocalXY(transform(), Vec2(transform().localPosition()) + (origin - m_Origin.point));
    m_Origin.point = origin;
    m_AnchorSpan = span.size();
    m_LastParent = transform().parent();
    m_LaidOut = true;
    m_Stale = false;

    const Vec2 size = glm::max(m_AnchorSpan + sizeDelta(), 0.0f);
    const Vec2 min = -size * pivot();
    const Rect rect = m_DrivenRect.value_or(Rect{min, min + size});
    if (std::exchange(m_Rect, rect) != rect || first)
        LayOutChildren(transform(), rect);
}

void RectTransform::LayOutChildren(const Transform& parent, const Rect& rect) {
    for (const Transform* child : parent.childList()) {
        if (const Ref<RectTransform> own = child->Get<RectTransform>())
            own->LayOutIn(rect);
        else
            LayOutChildren(*child, rect);
    }
}

void RectTransform::Drive(std::optional<Rect> rect) {
    if (std::exchange(m_DrivenRect, rect) != rect)
        LayOut();
}

}  // namespace ember
