#include "platform/widgets/ScrollView.h"

#include "platform/content/Fields.h"
#include "platform/widgets/Graphic.h"
#include "platform/widgets/Widgets.h"

namespace ember {
namespace {

constexpr float kMaxOvershoot = 220;  ///< Canvas units that a finger can pull it past an end.
constexpr float kStopSpeed = 10;

// Shares that are left after one frame.
constexpr float kGlideKept = 0.96f;
constexpr float kGlideKeptPastEnd = 0.6f;
constexpr float kOvershootKept = 0.82f;
constexpr float kDragSpeedKept = 0.6f;

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Require("content", &ScrollView::m_Content);
}
REGISTER_COMPONENT(ScrollView);

float ScrollView::maxOffset() const {
    return std::max(m_Content->size().y - RectTransform::Of(*this).size().y, 0.0f);
}

void ScrollView::PlaceContent() const {
    Vec3 position = m_Content->transform().localPosition();
    position.y = RectTransform::Of(*this).rect().max.y + m_Offset - m_Content->rect().max.y;
    if (position != m_Content->transform().localPosition())
        m_Content->transform().setLocalPosition(position);
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    m_Velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (m_Pointer)
        return;
    m_Pointer = event.pointerId;
    m_Grip = m_Offset - HeightAt(event.position - event.delta);
    m_Velocity = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (m_Pointer != event.pointerId)
        return;
    const float wanted = m_Grip + HeightAt(event.position);
    const float allowed = std::clamp(wanted, 0.0f, maxOffset());
    const float pull = wanted - allowed;
    m_Offset = allowed + pull * kMaxOvershoot / (std::abs(pull) + 2 * kMaxOvershoot);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (m_Pointer == event.pointerId)
        m_Pointer.reset();
}

void ScrollView::OnCreate() {
    if (!Get<Graphic>())
        Add<TouchArea>();
}

void ScrollView::OnActivate() {
    World::Use<Widgets>().scrollViews.emplace_back(this);
}

void ScrollView::OnDeactivate() {
    std::erase(World::Use<Widgets>().scrollViews, Ref(this));
    m_Pointer.reset();
    m_Velocity = 0;
}

void ScrollView::OnLateFrame() {
    if (m_Pointer)
        m_Velocity = Lerp((m_Offset - m_LastOffset) / Time::kFrameTime, m_Velocity, kDragSpeedKept);
    else
        Glide();
    m_LastOffset = m_Offset;
}

void ScrollView::Glide() {
    m_Offset += m_Velocity * Time::kFrameTime;
    const float allowed = std::clamp(m_Offset, 0.0f, maxOffset());
    const float overshoot = m_Offset - allowed;
    m_Offset = std::abs(overshoot) < 1 ? allowed : allowed + overshoot * kOvershootKept;
    m_Velocity *= overshoot == 0 ? kGlideKept : kGlideKeptPastEnd;
    if (std::abs(m_Velocity) < kStopSpeed)
        m_Velocity = 0;
}

float ScrollView::HeightAt(Vec2 screenPosition) const {
    return RectTransform::Of(*this).ScreenToLocal(screenPosition).value_or(Vec2(0)).y;
}

}  // namespace ember
