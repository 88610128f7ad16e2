#pragma once

#include "platform/math/Color.h"
#include "platform/widgets/RectTransform.h"

namespace ember {

class Painter;

/// Something drawn in a rectangle of a canvas.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    const Color& color() const { return m_Color; }
    void setColor(const Color& color) { m_Color = color; }
    float alpha() const { return m_Color.a; }
    void setAlpha(float alpha) { m_Color.a = alpha; }

    /// Whether it takes touches, seen or not. Until it is set: only when its object has a pointer handler.
    bool raycastTarget() const;
    void setRaycastTarget(bool target) { m_RaycastTarget = target; }
    /// Where it takes them, in its own space.
    Rect touchRect() const { return rectTransform().rect().Grown(m_TouchMargin); }

    RectTransform& rectTransform() const;

    virtual void Draw(Painter& painter) = 0;

protected:
    void OnCreate() override;

    /// The effect of that type on this object; null when there is none, or it is switched off.
    template <class Effect>
    const Effect* Running() const {
        const Effect* effect = Get<Effect>().get();
        return effect && effect->running() ? effect : nullptr;
    }
    /// The colour for something drawn behind this graphic. It fades faster, so as not to show through.
    Color Behind(const Color& color) const { return color.WithAlpha(color.a * alpha() * alpha()); }

private:
    Color m_Color;
    std::optional<bool> m_RaycastTarget;
    float m_TouchMargin = 0;
    mutable Ref<RectTransform> m_Rect;
};

/// Takes touches and shows nothing.
class TouchArea final : public Graphic {
public:
    TouchArea() { setRaycastTarget(true); }

    void Draw(Painter&) override {}
};

}  // namespace ember
