#pragma once

#include "platform/math/Color.h"
#include "platform/math/Math.h"
#include "platform/render/gl/Handle.h"

#include <map>

namespace ember::gl {

/// What every shader knows of the pass that it draws. It mirrors the uniform block `Pass`.
struct PassUniforms {
    Mat4 toClip{1};
    Mat4 toShadow{1};
    Vec4 eye;  ///< A position with w = 1, or the direction toward an orthographic camera with w = 0.
    Vec4 toLight;
    Vec4 halfway;
    Color lightColor;
    Color ambientSky;
    Color ambientGround;
    Color skyTop;
    Color skyHorizon;
    Vec4 ramps;   ///< Scale and offset from distance to fog, and from a pixel's row to the grade of the sky.
    Vec4 shadow;  ///< Scale and offset from distance to faded shadow; a texel in the world; a texel in the map.
};

enum class Program { Surface, Depth, Sky, Edges, Quads };

enum Feature : unsigned {
    kTextured = 1 << 0,
    kMelting = 1 << 1,
    kShadowed = 1 << 2,
    kSoftShadows = 1 << 3,
    kDistanceField = 1 << 4,
};

inline constexpr GLint kShadowMapUnit = 1;

/// The shader programs, each compiled when it is first used, with only the features that it needs.
class Shaders {
public:
    struct Linked {
        GLuint name = 0;
        GLint material = -1;  ///< Where the per-draw uniforms go.
    };

    Shaders() = default;
    ~Shaders();
    Shaders(const Shaders&) = delete;
    Shaders& operator=(const Shaders&) = delete;

    const Linked& Use(Program program, unsigned features = 0);
    void SetPass(const PassUniforms& pass);

private:
    std::map<std::pair<Program, unsigned>, Linked> m_Programs;
    GLuint m_Current = 0;
    Buffer m_Pass;
};

}  // namespace ember::gl
