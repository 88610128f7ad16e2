#include "platform/render/gl/ShadowMap.h"

#include "platform/render/Camera.h"
#include "platform/render/Environment.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ember::gl {
namespace {

/// The map's extent changes in steps of this, so that it holds still while the camera sways.
constexpr float kExtentStep = 4;
/// How far toward the light a caster may stand outside the view.
constexpr float kCasterReach = 25;
/// Shadows fade out over this last part of their distance.
constexpr float kFadeShare = 0.2f;

/// The box, in the light's space, around the near part of the view that lies above the floor.
Bounds ShadedSpace(const Camera& camera, const Atmosphere& atmosphere, const Quat& toLight) {
    std::array<Vec3, 8> corners;
    for (std::size_t i = 0; i < corners.size(); ++i)
        corners[i] = camera.ViewportToWorldPoint(Vec3(i & 1, i >> 1 & 1, i & 4 ? atmosphere.shadowDistance : 0));

    const Vec3 start = toLight * corners[0];
    Bounds box{start, start};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float above = corners[i].y - atmosphere.shadowFloor;
        if (above < 0)
            continue;
        box.Include(toLight * corners[i]);
        for (const std::size_t neighbour : {i ^ 1, i ^ 2, i ^ 4}) {
            if (corners[neighbour].y < atmosphere.shadowFloor)
                box.Include(toLight *
                            Lerp(corners[i], corners[neighbour], above / (corners[i].y - corners[neighbour].y)));
        }
    }
    return box;
}

}  // namespace

const Mat4& ShadowMap::Fit(const Camera& camera, const Atmosphere& atmosphere) {
    const Quat toLight = Inverse(LookRotation(atmosphere.lightDirection, kForward));
    const Bounds box = ShadedSpace(camera, atmosphere, toLight);
    const Vec2 extent = glm::ceil(Vec2(box.size()) / kExtentStep + 0.1f) * kExtentStep;
    const Vec2 texel = extent / float(side());
    const Vec2 low = glm::floor((Vec2(box.center()) - extent / 2.0f) / texel) * texel;
    m_Texel = std::max(texel.x, texel.y);
    m_Distance = atmosphere.shadowDistance;
    m_ToClip = glm::orthoLH_NO(low.x, low.x + extent.x, low.y, low.y + extent.y, box.min.z - kCasterReach, box.max.z) *
               glm::mat4_cast(toLight);
    return m_ToClip;
}

void ShadowMap::Paint(MeshPainter& painter, std::span<const MeshDraw> casters, PassUniforms& pass) {
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    if (m_AllocatedSide != side())
        Allocate();
    glViewport(0, 0, side(), side());
    glClear(GL_DEPTH_BUFFER_BIT);

    // A clear border leaves all that lies outside the map in the light.
    glEnable(GL_SCISSOR_TEST);
    glScissor(1, 1, side() - 2, side() - 2);
    m_Context.shaders.SetPass({.toClip = m_ToClip});
    painter.Paint(casters, Program::Depth);
    glDisable(GL_SCISSOR_TEST);
    m_Context.BindTarget();

    const float fade = m_Distance * kFadeShare;
    pass.toShadow = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * m_ToClip;
    pass.shadow = {1 / fade, 1 - m_Distance / fade, m_Texel * (m_Context.smooth ? 2 : 1), 1 / float(side())};
}

void ShadowMap::Allocate() {
    m_AllocatedSide = side();
    glActiveTexture(GL_TEXTURE0 + kShadowMapUnit);
    glBindTexture(GL_TEXTURE_2D, m_Depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, side(), side(), 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glActiveTexture(GL_TEXTURE0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, m_Depth, 0);
}

}  // namespace ember::gl
