/*
 * Turns the scene's cameras, renderers and drawables into ordered draws. Paint settles which
 * cameras matter, and each of them fills three scratch lists anew: m_Casters for shadows, m_Solid
 * for opaque meshes and m_Layers for what is blended. Solid meshes write depth; the layers are
 * then sorted and blended over them without writing it. Quads are only collected at first, so
 * PaintLayers flushes them before a mesh or a change of space.
 */
#include "platform/render/gl/ScenePainter.h"

#include "platform/render/Camera.h"
#include "platform/render/RenderScene.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteQuad.h"
#include "platform/scene/World.h"

#include <glm/gtc/matrix_transform.hpp>

namespace ember::gl {
namespace {

/// An emission has a halo from this strength on.
constexpr float kHaloThreshold = 0.35f;

// Zero up to the threshold, and the whole of material.halo when the strongest channel reaches 1: a
// channel of 0.675 gives half of it, since 0.325 / 0.65 = 0.5.
float HaloStrength(const Material& material) {
    const float heat = std::max({material.emission.r, material.emission.g, material.emission.b});
    return material.halo * Clamp01((heat - kHaloThreshold) / (1 - kHaloThreshold));
}

bool Clears(const Camera* camera) {
    return camera->clearMode != ClearMode::Depth;
}

PassUniforms PassFor(const Camera& camera, const Atmosphere& air, const Viewport& viewport) {
    const Vec3 toLight = -Normalized(air.lightDirection);
    const Vec3 back = -camera.transform().forward();
    const float fogDepth = std::max(air.fogEnd - air.fogStart, kTinyLength);
    const float skyRows = std::max(1 - air.horizon, kTinyLength) * float(viewport.height);
    const float horizonRow = float(viewport.y) + air.horizon * float(viewport.height);
    // A ramp is value * x + y. Fog from 10 to 30 gives 0.05 and -0.5, so a distance of 20 is half
    // fogged. An orthographic camera gets a zero ramp and so no fog.
    const Vec2 fog = camera.orthographic ? Vec2() : Vec2(1, -air.fogStart) / fogDepth;
    return {.toClip = camera.projectionMatrix() * camera.viewMatrix(),
            .eye = camera.orthographic ? Vec4(back, 0) : Vec4(camera.transform().position(), 1),
            .toLight = {toLight, 0},
            .halfway = {Normalized(toLight + back), 0},
            .lightColor = air.lightColor,
            .ambientSky = air.ambientSky,
            .ambientGround = air.ambientGround,
            .skyTop = air.skyTop,
            .skyHorizon = air.skyHorizon,
            .ramps = {fog, 1 / skyRows, -horizonRow / skyRows}};
}

PassUniforms ScreenPass() {
    Mat4 toClip = glm::ortho(0.0f, Screen::size().x, 0.0f, Screen::size().y);
    // Every z lands on clip depth 0, so no quad is cut off by the near or the far plane.
    toClip[2][2] = 0;
    return {.toClip = toClip};
}

}  // namespace

/// What one camera sees.
struct ScenePainter::View {
    const Camera& camera;
    Frustum frustum;
    std::optional<Frustum> light;
    Vec3 position;
    Vec3 forward;
    float fogEnd;
    float shadowDistance;

    // Depth along the view axis, not straight-line distance; negative behind the camera.
    float DistanceTo(const Vec3& point) const { return Dot(point - position, forward); }
};

void ScenePainter::Paint() {
    const RenderScene& scene = World::Use<RenderScene>();
    m_Drawables.clear();
    for (Drawable* drawable : scene.drawables)
        Guard([&] { m_Drawables.emplace_back(drawable, drawable->drawOrder()); });
    // The sky is drawn at depth 1, which is also the cleared depth, so an equal depth must pass.
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    std::vector<Camera*> cameras = scene.cameras;
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    // A camera that clears hides all before it.
    while (!cameras.empty() && std::any_of(cameras.begin() + 1, cameras.end(), Clears))
        cameras.erase(cameras.begin());
    // The front camera is now the last one that clears, if there is one. Otherwise nothing would
    // wipe the previous frame's colour, so it is done here.
    if (cameras.empty() || !Clears(cameras.front()))
        glClear(GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : cameras)
        PaintCamera(*camera);

    m_Layers.clear();
    for (const auto& [drawable, order] : m_Drawables) {
        if (order.space == DrawSpace::Overlay)
            m_Layers.push_back({order.space, order.order, 0, drawable});
    }
    // Without a camera the list must hold no halo, as PaintHalo needs one; only overlay drawables
    // were put there.
    PaintLayers(nullptr, ScreenPass());
}

void ScenePainter::PaintCamera(const Camera& camera) {
    const bool clears = Clears(&camera);
    if (m_Context.filtered && !camera.orthographic && clears)
        m_Edges.Begin();
    const Atmosphere& air = Environment::current();
    PassUniforms pass = PassFor(camera, air, m_Context.viewport);
    View view{.camera = camera,
              .frustum = Frustum(pass.toClip),
              .position = camera.transform().position(),
              .forward = camera.transform().forward(),
              .fogEnd = camera.orthographic ? camera.farClip : air.fogEnd,
              .shadowDistance = air.shadowDistance};
    // Fitted before gathering, because the light's frustum decides which meshes cast. Left empty,
    // it turns off shadows for this camera.
    if (!camera.orthographic && air.shadowDistance > 0)
        view.light = Frustum(m_Shadows.Fit(camera, air));

    m_Casters.clear();
    m_Solid.clear();
    m_Layers.clear();
    GatherRenderers(view);
    GatherDrawables(view);
    if (m_Rehearsal && view.light)
        GatherRehearsal();

    // Such a camera needs no depth, shadows or sky. An empty list counts as well. The pass need
    // not be set here: a layer in camera space makes PaintLayers set the screen's.
    const bool onlyCanvases = !clears && m_Solid.empty() && std::ranges::all_of(m_Layers, [](auto& layer) {
        return layer.space == DrawSpace::Camera;
    });
    if (onlyCanvases) {
        PaintLayers(&camera, pass);
        return;
    }

    glEnable(GL_DEPTH_TEST);
    if (view.light)
        m_Shadows.Paint(m_Meshes, m_Casters, pass);
    glClear(clears ? GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT : GL_DEPTH_BUFFER_BIT);
    // Both ends of the sky's grade become one colour, so the sky is flat and fog fades into that
    // colour too.
    if (camera.clearMode == ClearMode::Color)
        pass.skyTop = pass.skyHorizon = camera.backgroundColor;
    m_Context.shaders.SetPass(pass);
    m_Meshes.Paint(m_Solid, Program::Surface);
    if (clears)
        PaintSky();
    PaintLayers(&camera, pass);
}

// Being seen and casting are decided apart: a mesh outside the picture can still throw its shadow
// into it. A renderer that does neither is dropped before the mesh cache is asked.
void ScenePainter::GatherRenderers(const View& view) {
    for (const Renderer* renderer : World::Use<RenderScene>().renderers()) {
        if (!renderer->mesh || !view.camera.cullingMask.Contains(renderer->object().layer()))
            continue;
        const Material& first = *renderer->sharedMaterial();
        Bounds box = renderer->bounds();
        if (first.shader == Shader::Melt) {
            // The vertex shader pushes melting vertices outward, so the box grows on every side: a
            // size of 2 with spreadPower 0.5 and meltRate 1 gains 0.5 at each end.
            const Vec3 spread = box.size() * (first.spreadPower * first.meltRate / 2);
            box = {box.min - spread, box.max + spread};
        }
        const float distance = view.DistanceTo(box.center());
        const float halfDepth = Dot(glm::abs(view.forward), box.extents());
        // Past fogEnd the fog has covered everything, so only a mesh whose first material ignores
        // fog is kept.
        const bool seen = (distance - halfDepth < view.fogEnd || !first.fog) && view.frustum.Touches(box);
        const bool near = view.light && distance - halfDepth < view.shadowDistance;
        const bool casts = renderer->castShadows && near && view.light->Touches(box);
        if (!seen && !casts)
            continue;

        const GpuMesh& mesh = m_Context.cache.MeshFor(*renderer);
        const bool shadowed = renderer->receiveShadows && near;
        for (std::size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh) {
            const Material& material = *renderer->sharedMaterial(subMesh);
            MeshDraw draw{&mesh, subMesh, &material, renderer->transform().matrix(), kWhite, distance};
            if (casts && material.blend == Blend::Opaque)
                m_Casters.push_back(draw);
            // Set after the caster was copied, so the flag reaches only the visible draw.
            draw.shadowed = shadowed && material.shader != Shader::Unlit;
            if (seen)
                Queue(draw, renderer->sortingOrder, distance + halfDepth);
        }
        if (seen && HaloStrength(first) > 0)
            m_Layers.push_back({DrawSpace::World, renderer->sortingOrder, distance, Halo{renderer}});
    }
}

void ScenePainter::GatherDrawables(const View& view) {
    for (const auto& [drawable, order] : m_Drawables) {
        if (order.space == DrawSpace::Camera && order.camera == &view.camera)
            m_Layers.push_back({order.space, order.order, 0, drawable});
        const bool inWorld = order.space == DrawSpace::World || order.space == DrawSpace::WorldOnTop;
        if (!inWorld || order.radius <= 0 || !view.camera.cullingMask.Contains(order.layer))
            continue;
        const float distance = view.DistanceTo(order.center);
        if (distance - order.radius > view.fogEnd ||
            !view.frustum.Touches({order.center - order.radius, order.center + order.radius}))
            continue;
        // Under a UI camera this is negative, so that particles cover the canvas of their order.
        m_Layers.push_back({order.space, order.order, view.camera.orthographic ? -1 / distance : distance, drawable});
        // These pieces never join m_Casters, so they throw no shadow. A see-through piece becomes
        // a World layer even if its drawable is WorldOnTop.
        for (const MeshPiece& piece : drawable->pieces()) {
            const GpuMesh& mesh = m_Context.cache.MeshFor(*piece.mesh);
            for (std::size_t subMesh = 0; subMesh < mesh.subMeshes.size(); ++subMesh)
                Queue({&mesh, subMesh, piece.material, piece.matrix, piece.color, distance}, order.order, distance);
        }
    }
}

void ScenePainter::GatherRehearsal() {
    const Rehearsal::Act* act = m_Rehearsal->NextAct();
    if (!act) {
        m_Rehearsal.reset();
    } else if (act->material) {
        MeshDraw draw{&m_Context.cache.MeshFor(m_Rehearsal->mesh()), 0, act->material, Mat4(1), kWhite};
        m_Casters.push_back(draw);
        draw.shadowed = act->shadowed;
        Queue(draw, 0, 0);
    } else {
        // The rehearsal is itself the drawable; its Paint reads the act that NextAct has just
        // passed.
        m_Layers.push_back({act->space, 0, 0, &*m_Rehearsal});
    }
}

// A pane sorts by its far edge, so that what is written on it or floats in it comes after it.
void ScenePainter::Queue(const MeshDraw& draw, int order, float farthest) {
    if (draw.material->blend == Blend::Opaque)
        m_Solid.push_back(draw);
    else
        m_Layers.push_back({DrawSpace::World, order, farthest, draw});
}

void ScenePainter::PaintSky() {
    glDisable(GL_CULL_FACE);
    m_Context.shaders.Use(Program::Sky);
    glBindVertexArray(m_NoVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

void ScenePainter::PaintLayers(const Camera* camera, const PassUniforms& pass) {
    // Under a perspective camera the spaces are kept apart; under an orthographic one, or none,
    // only order and distance count. The distance is negated to put the farthest first, and layers
    // that tie keep the order in which they were gathered.
    std::ranges::stable_sort(m_Layers, {}, [camera](const Layer& layer) {
        const bool aboveWorld = camera && !camera->orthographic && layer.space != DrawSpace::World;
        return std::tuple(aboveWorld ? layer.space : DrawSpace::World, layer.order, -layer.distance);
    });
    glEnable(GL_BLEND);
    // See-through layers are tested against solid depth but must not hide one another.
    glDepthMask(GL_FALSE);
    // The caller has already set the pass and the depth test for World; any other space is set up
    // by its first layer.
    DrawSpace space = DrawSpace::World;
    for (const Layer& layer : m_Layers) {
        if (layer.space != space) {
            // The collected quads belong to the old space, so they go out before its pass and
            // depth test change.
            m_Quads.Flush();
            m_Edges.End();
            glEnable(GL_BLEND);
            space = layer.space;
            SetEnabled(GL_DEPTH_TEST, space == DrawSpace::World);
            m_Context.shaders.SetPass(space == DrawSpace::Camera || space == DrawSpace::Overlay ? ScreenPass() : pass);
        }
        if (const auto* draw = std::get_if<MeshDraw>(&layer.content)) {
            // Quads collected so far lie beneath this mesh.
            m_Quads.Flush();
            m_Meshes.Paint({draw, 1}, Program::Surface);
        } else if (const auto* halo = std::get_if<Halo>(&layer.content)) {
            PaintHalo(*halo->renderer, *camera);
        } else {
            Guard([&] { std::get<Drawable*>(layer.content)->Paint(m_Quads.quads(), camera); });
        }
    }
    m_Quads.Flush();
    m_Edges.End();
    // glClear obeys the depth mask, so the next camera could not clear its depth if this stayed
    // off.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Soft discs in a row along the object's longest side.
void ScenePainter::PaintHalo(const Renderer& renderer, const Camera& camera) {
    constexpr float kMargin = 0.4f;
    constexpr float kOpacity = 0.5f;
    constexpr int kMostDiscs = 9;

    const Mat4& matrix = renderer.transform().matrix();
    const Bounds& box = renderer.mesh->bounds();
    std::array<Vec3, 3> axes;
    // Each axis is half an edge of the box, brought into the world. Once sorted, the last is the
    // longest and the middle one gives the thickness.
    for (int i = 0; i < 3; ++i)
        axes[i] = matrix[i] * box.extents()[i];
    std::ranges::sort(axes, {}, LengthSquared<3>);
    const float thickness = Length(axes[1]);
    // The margin grows with a thin object but stops at 0.4: a thickness of 0.1 gives 0.13 + 0.2 =
    // 0.33, and 0.5 gives 0.65 + 0.4 = 1.05.
    const float radius = 1.3f * thickness + std::min(kMargin, 2 * thickness);
    if (radius < kTinyLength)
        return;
    const int discs = std::clamp(int(3 * Length(axes[2]) / radius), 1, kMostDiscs);

    const Material& material = *renderer.sharedMaterial();
    const Color& body = material.color;
    const float grey = std::min({body.r, body.g, body.b});
    const Color glow = material.emission + (body - Color{grey, grey, grey}) * 0.2f + Color{0.1f, 0.33f, 0.05f};
    const Color color{Clamp01(glow.r), Clamp01(glow.g), Clamp01(glow.b), kOpacity * HaloStrength(material)};
    const Vec3 center = matrix * Vec4(box.center(), 1);
    for (int i = 0; i < discs; ++i) {
        // The middles of equal parts from -1 to 1: four discs sit at -0.75, -0.25, 0.25 and 0.75.
        const float along = float(2 * i + 1) / float(discs) - 1;
        m_Quads.quads().Add(SpriteQuad(center + axes[2] * along, camera.transform().right() * radius,
                                       camera.transform().up() * radius, color, 0.25f),
                            {&World::Use<RenderScene>().softDisc()});
    }
}

}  // namespace ember::gl
