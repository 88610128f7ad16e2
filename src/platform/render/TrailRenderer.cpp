/*
 * Records where the object has been and draws the record as a ribbon turned towards the camera.
 * OnLateFrame() drops expired points from the front and adds new ones at the back, and Paint()
 * joins neighbours with quads. Deactivation clears the points, so no piece spans the gap to where
 * the object reappears.
 */
#include "platform/render/TrailRenderer.h"

#include "platform/content/Fields.h"
#include "platform/render/Camera.h"

namespace ember {
namespace {

constexpr float kShortestPiece = 0.05f;

}  // namespace

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Add("time", &TrailRenderer::time);
    fields.Add("width", &TrailRenderer::width);
    fields.Add("widthOverLife", &TrailRenderer::widthOverLife);
    fields.Add("color", &TrailRenderer::color);
    fields.Add("endColor", &TrailRenderer::endColor);
    fields.Add("additive", &TrailRenderer::additive);
}
REGISTER_COMPONENT(TrailRenderer);

void TrailRenderer::OnDeactivate() {
    SetDrawn(false);
    Clear();
}

void TrailRenderer::OnLateFrame() {
    while (!m_Points.empty() && Time::time() - m_Points.front().born > time)
        m_Points.pop_front();
    const Vec3 position = transform().position();
    // An object at rest adds nothing until its last point expires; then the empty list takes its
    // position again.
    if (m_Points.empty() || Distance(position, m_Points.back().position) > kShortestPiece)
        m_Points.push_back({position, Time::time()});
}

DrawOrder TrailRenderer::drawOrder() const {
    Bounds box{transform().position(), transform().position()};
    for (const Point& point : m_Points)
        box.Include(point.position);
    return {DrawSpace::World, 0, object().layer(), box.center(), Length(box.extents()) + width};
}

void TrailRenderer::Paint(QuadList& quads, const Camera* camera) {
    Quad quad{.additive = additive};
    for (std::size_t i = 0; i < m_Points.size(); ++i) {
        const Vec3 at = m_Points[i].position;
        // The direction runs between both neighbours, clamped at the ends: of three points, the
        // middle one uses the third minus the first.
        const Vec3 along = m_Points[std::min(i + 1, m_Points.size() - 1)].position - m_Points[i ? i - 1 : 0].position;
        const float age = (Time::time() - m_Points[i].born) / time;
        const Vec3 side =
            Normalized(Cross(along, at - camera->transform().position())) * (width * widthOverLife.Evaluate(age) / 2);
        const Color tint = Lerp(color, endColor, age);
        // The far edge of the last quad becomes the near edge of this one, swapped so that the
        // corners still run round the outline. The first point only fills the far edge, so four
        // points make three quads.
        quad.corners = {quad.corners[3], quad.corners[2], at + side, at - side};
        quad.colors = {quad.colors[3], quad.colors[2], tint, tint};
        if (i > 0)
            quads.Add(quad, {});
    }
}

}  // namespace ember
