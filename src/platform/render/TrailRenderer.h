#pragma once

#include "platform/math/Curve.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Component.h"

#include <deque>

namespace ember {

/// A ribbon that its object leaves behind in the world.
class TrailRenderer : public Component, public Drawable {
public:
    float time = 0.3f;  ///< How long each piece lasts.
    float width = 0.2f;
    Curve widthOverLife = Curve::Linear(0, 1, 1, 0);
    Color color;
    Color endColor = kClear;
    float additive = 0;

    static void Describe(Fields<TrailRenderer>& fields);

    void Clear() { m_Points.clear(); }

    DrawOrder drawOrder() const override;
    void Paint(QuadList& quads, const Camera* camera) override;

private:
    struct Point {
        Vec3 position;
        float born;
    };

    void OnActivate() override { SetDrawn(true); }
    void OnDeactivate() override;
    void OnLateFrame() override;

    std::deque<Point> m_Points;  ///< The oldest first.
};

}  // namespace ember
