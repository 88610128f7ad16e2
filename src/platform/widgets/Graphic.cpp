/*
 * Holds what graphics have in common: the content fields for colour and touch, the choice whether
 * to take touches, and the rectangle, which is looked up once and kept.
 */
#include "platform/widgets/Graphic.h"

#include "platform/content/Fields.h"
#include "platform/widgets/PointerEvent.h"

namespace ember {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::m_Color);
    fields.Add("raycastTarget", &Graphic::m_RaycastTarget);
    fields.Add("touchMargin", &Graphic::m_TouchMargin);
}

bool Graphic::raycastTarget() const {
    if (m_RaycastTarget)
        return *m_RaycastTarget;
    // Asked afresh on each call, so the answer follows handlers that start or stop taking touches.
    return std::ranges::any_of(GetAll<IPointerHandler>(), [](const auto& handler) { return handler->takesTouches(); });
}

RectTransform& Graphic::rectTransform() const {
    if (!m_Rect)
        m_Rect = RectTransform::Of(*this);
    return *m_Rect;
}

void Graphic::OnCreate() {
    rectTransform();
}

REGISTER_COMPONENT(TouchArea);

}  // namespace ember
