#pragma once

#include "platform/widgets/PointerEvent.h"
#include "platform/widgets/RectTransform.h"

namespace ember {

/// A window onto a taller content, which is dragged up and down, glides on, and springs back from its ends.
/// What lies below it is cut off at its rectangle, for the eye and for the finger.
class ScrollView final : public Component, public IPointerDownHandler, public IDragHandler {
public:
    static void Describe(Fields<ScrollView>& fields);

    /// How far the content's top is above the window's.
    float offset() const { return m_Offset; }
    float maxOffset() const;
    /// Puts the content where the offset says. It happens by itself in every frame.
    void PlaceContent() const;

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

private:
    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnLateFrame() override;

    void Glide();
    float HeightAt(Vec2 screenPosition) const;

    Ref<RectTransform> m_Content;
    float m_Offset = 0;
    float m_LastOffset = 0;
    float m_Velocity = 0;  ///< Canvas units a second.
    float m_Grip = 0;      ///< The offset less the finger's height, while it drags.
    std::optional<int> m_Pointer;
};

}  // namespace ember
