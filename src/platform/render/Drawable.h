#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <array>
#include <optional>
#include <vector>

namespace ember {

class Camera;
class Material;
class Mesh;
class Texture;

/// What a run of quads shares. Neighbours of one style are one draw call.
struct QuadStyle {
    const Texture* texture = nullptr;  ///< None draws the plain colour. One channel means a distance field.
    /// Screen pixels to one unit of an SVG, so that it is rasterised sharp. 0 where that varies, as in the world.
    float pixelsPerUnit = 0;
    std::optional<Vec4> clip;  ///< Left, bottom, right and top, in screen pixels.

    bool operator==(const QuadStyle&) const = default;
};

/// Seen from both sides. Repeat a corner to make a triangle.
struct Quad {
    std::array<Vec3, 4> corners;  ///< In order round the edge.
    std::array<Vec2, 4> uvs{Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 1}, Vec2{1, 0}};
    std::array<Color, 4> colors;
    float additive = 0;  ///< 0 covers what is behind, 1 only adds light to it.

    // For a distance field, whose values rise toward the inside.
    float edge = 0.5f;  ///< The value at which the fill begins.
    float slope = 0;    ///< How much the value changes over one unit of uv. It smooths the edge.
};

/// Quads in the order in which they are painted.
class QuadList {
public:
    struct Run {
        QuadStyle style;
        std::size_t count = 0;
    };

    void Add(const Quad& quad, const QuadStyle& style) {
        if (m_Runs.empty() || m_Runs.back().style != style)
            m_Runs.push_back({style});
        ++m_Runs.back().count;
        m_Quads.push_back(quad);
    }
    void Clear() {
        m_Quads.clear();
        m_Runs.clear();
    }
    const std::vector<Quad>& quads() const { return m_Quads; }
    const std::vector<Run>& runs() const { return m_Runs; }

private:
    std::vector<Quad> m_Quads;
    std::vector<Run> m_Runs;
};

enum class DrawSpace {
    World,       ///< World positions, fogged and hidden by what stands in front; for each camera that sees the layer.
    WorldOnTop,  ///< The same, but never hidden.
    Camera,      ///< Screen pixels, painted in the turn of one camera.
    Overlay,     ///< Screen pixels, painted after all cameras.
};

struct DrawOrder {
    DrawSpace space = DrawSpace::World;
    int order = 0;                   ///< Lower first; then farther first; then shown first.
    int layer = 0;                   ///< In the world.
    Vec3 center;                     ///< In the world: a sphere around it all, to sort and cull by.
    float radius = 1;                ///< 0 when there is nothing to show.
    const Camera* camera = nullptr;  ///< For DrawSpace::Camera.
};

/// A small mesh without an object of its own. It casts no shadow.
struct MeshPiece {
    const Mesh* mesh;
    const Material* material;
    Mat4 matrix;
    Color color;
};

/// Something that paints quads: a canvas, a text in the world, particles. It is asked only when a picture is drawn.
class Drawable {
public:
    virtual DrawOrder drawOrder() const = 0;
    /// The camera is null for the overlay. The textures must outlive the picture.
    virtual void Paint(QuadList& quads, const Camera* camera) = 0;
    /// What it shows in the world besides quads.
    virtual std::vector<MeshPiece> pieces() const { return {}; }

protected:
    ~Drawable() = default;

    /// Call with true from OnActivate and with false from OnDeactivate.
    void SetDrawn(bool drawn);
};

}  // namespace ember
