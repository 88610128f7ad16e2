/*
 * Holds the GLSL sources and builds programs from them on demand. Use looks a program up by its
 * kind and feature bits; on a miss Link puts the version, a define for each feature and the common
 * block in front of both stages, so one text serves many variants. What holds for a whole pass
 * lies in a single uniform buffer, which SetPass must fill before anything is drawn.
 */
#include "platform/render/gl/Shaders.h"

#include <array>
#include <stdexcept>
#include <string>

// Light is reckoned in screen colours, and per vertex where that looks the same: the pictures are tuned by eye, and
// must be cheap on a software rasteriser. All output has premultiplied alpha.
namespace ember::gl {
namespace {

// The index is the bit number in Feature, so the two must keep the same order.
constexpr std::array kFeatureNames{"TEXTURED", "MELTING", "SHADOWED", "SOFT_SHADOWS", "DISTANCE_FIELD"};

// std140 packs the block's matrices and four-float vectors without gaps, which lets SetPass copy
// PassUniforms as it is; a new member must keep to that on both sides. SkyAt leaves the horizon
// slowly: a grade of 0.5 mixes in 0.5 * 0.75 = 0.375 of the top colour.
constexpr const char* kCommon = R"(
precision highp float;
layout(std140) uniform Pass {
    mat4 toClip, toShadow;
    vec4 eye, toLight, halfway, lightColor, ambientSky, ambientGround, skyTop, skyHorizon, ramps, shadow;
};
float Ramp(float value, vec2 ramp) { return clamp(value * ramp.x + ramp.y, 0.0, 1.0); }
vec3 SkyAt(float row) {
    float grade = Ramp(row, ramps.zw);
    return mix(skyHorizon.rgb, skyTop.rgb, grade * (0.5 + 0.5 * grade));
}
)";

constexpr const char* kPlacement = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
uniform vec4 uMaterial[3];  // Texture scale and offset; melt base and rate; melt height, spread and lean.

// The position in the world, and in w how far it has run into a puddle.
vec4 Place() {
    vec4 local = vec4(aPosition, 1.0);
    vec4 world = vec4(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local), 0.0);
#ifdef MELTING
    vec3 base = uMaterial[1].xyz;
    float rate = uMaterial[1].w;
    float drop = rate * uMaterial[2].x;
    float height = max(world.y - base.y, 0.0);
    vec2 outward = world.xz - base.xz;
    float around = atan(outward.y, outward.x + 1e-5);
    float lobes = 1.0 + 0.22 * sin(3.0 * around + 1.0) + 0.14 * sin(5.0 * around);
    world.w = max(drop - height, 0.0) / uMaterial[2].x;
    world.xz += outward * (0.5 * uMaterial[2].y * sqrt(world.w) * lobes);
    world.x += max(height - drop, 0.0) * uMaterial[2].z * rate;
    world.y -= 0.93 * min(drop, height);
#endif
    return world;
}
)";

constexpr const char* kDepthVertex = R"(
void main() { gl_Position = toClip * vec4(Place().xyz, 1.0); }
)";

constexpr const char* kDepthFragment = "void main() {}";

// The key light travels apart, in vKey, so that the fragment shader can shadow it alone. With
// eye.w = 0 the world position drops out and eye serves as a direction. The surface's own colour
// fades by (1 - heat)^4, so at heat 0.5 only 1/16 is left. The shadow look-up moves along the
// normal, by one texel when facing the light and by 2.2 at a grazing angle, to keep a surface from
// shadowing itself.
constexpr const char* kSurfaceVertex = R"(
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec2 aGlowGloss;
layout(location = 8) in vec4 aTint;
layout(location = 9) in vec4 aEmissionGloss;
layout(location = 10) in vec4 aStyle;  // Rim, unlit, fogged, covering.
out vec4 vShaded;   // Without the key light; alpha.
out vec4 vKey;      // What the key light adds; distance.
out vec4 vSurface;  // The normal; gloss.
#ifdef SHADOWED
out vec3 vShadow;
#endif
#ifdef TEXTURED
out vec2 vUv;
#endif

void main() {
    vec4 world = Place();
    gl_Position = toClip * vec4(world.xyz, 1.0);

    // Cofactors keep a normal upright under an uneven scale.
    vec3 cofactor0 = cross(aRow1.xyz, aRow2.xyz);
    vec3 normal = vec3(dot(cofactor0, aNormal), dot(cross(aRow2.xyz, aRow0.xyz), aNormal),
                       dot(cross(aRow0.xyz, aRow1.xyz), aNormal));
    normal = normalize(normal) * sign(dot(cofactor0, aRow0.xyz));
#ifdef MELTING
    normal = normalize(mix(normal, vec3(0.0, 1.0, 0.0), min(world.w * 4.0, 0.48 + 0.3 * step(-0.5, normal.y))));
#endif

    vec4 albedo = aColor * aTint;
    float facing = abs(dot(normal, normalize(eye.xyz - world.xyz * eye.w)));
    float grazing = (1.0 - facing) * (1.0 - facing);
    float sunward = dot(normal, toLight.xyz);
    vec3 ambient = mix(ambientGround.rgb, ambientSky.rgb, 0.5 + 0.5 * normal.y);
    vec3 fill = lightColor.rgb * (0.5 * facing * (1.0 - max(normal.y, 0.0)));  // Keeps upright faces bright.
    vec3 shaded = albedo.rgb * (ambient + fill);
    shaded += (1.0 - shaded) * skyHorizon.rgb * (aStyle.x * grazing * grazing * (1.0 - normal.y * normal.y));
    vec3 key = albedo.rgb * lightColor.rgb * max(sunward, 0.0);

    // What glows looks hot: pure emission at its outline, the main colour's hue on its body, and a pale core.
    vec3 emission = aEmissionGloss.rgb;
    float heat = min(max(emission.r, max(emission.g, emission.b)), 1.0);
    vec3 hue = aTint.rgb - min(aTint.r, min(aTint.g, aTint.b));
    float core = facing * facing * heat;
    vec3 body = hue * (0.3 + 0.5 * sqrt(facing)) + core * (1.0 - 0.75 * hue.g) * vec3(0.3, 0.3, 0.1);
    vec3 glow = emission * (1.0 + 0.9 * (1.0 - heat)) + heat * (body + vec3(0.1, 0.1, 0.03));
    glow.b += heat * hue.g * core * 0.3;
    // A weak red is lifted to the orange of embers: left alone it would be a dull maroon.
    float ember = max(emission.r - emission.g - emission.b, 0.0) * (1.0 - heat) * (1.0 - heat);
    glow += ember * (0.4 + facing) * vec3(2.0, 1.25, 0.1);
    // The surface's own colour goes quickly, so that half-hot steel is cherry red and not pink.
    float cold = (1.0 - heat) * (1.0 - heat);
    cold *= cold;
    float unlit = max(aGlowGloss.x, aStyle.y);
    shaded = mix(shaded, albedo.rgb, unlit) * cold + glow;
    cold *= 1.0 - unlit;

    // An alpha below zero adds light and hides nothing.
    vShaded = vec4(shaded, albedo.a * aStyle.w);
    vKey = vec4(key * cold, gl_Position.w * aStyle.z);
    vSurface = vec4(normal, aEmissionGloss.w * aGlowGloss.y * (1.0 - unlit));
#ifdef SHADOWED
    vShadow = (toShadow * vec4(world.xyz + normal * shadow.z * (2.2 - 1.2 * sunward), 1.0)).xyz;
#endif
#ifdef TEXTURED
    vUv = aUv * uMaterial[0].xy + uMaterial[0].zw;
#endif
}
)";

// Shadow takes away only the key light and the shine. Dividing by the squared length makes up for
// normals that interpolation has shortened; four squarings then raise the cosine to the 32nd
// power. Fog leads to the sky of the same row, or to black for light that is added. An alpha of
// -0.5 gives half the colour with alpha 0, so blending adds it to what is behind.
constexpr const char* kSurfaceFragment = R"(
in vec4 vShaded;
in vec4 vKey;
in vec4 vSurface;
out vec4 oColor;
#ifdef TEXTURED
in vec2 vUv;
uniform sampler2D uTexture;
#endif

#ifdef SHADOWED
in vec3 vShadow;
uniform highp sampler2DShadow uShadowMap;
float Sunlight() {
#ifdef SOFT_SHADOWS
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y) {
        for (int x = -1; x <= 1; ++x)
            sum += texture(uShadowMap, vShadow + vec3(vec2(x, y) * (1.2 * shadow.w), 0.0));
    }
    float open = sum / 9.0;
#else
    float open = texture(uShadowMap, vShadow);
#endif
    return mix(open, 1.0, Ramp(vKey.w, shadow.xy));
}
#else
float Sunlight() { return 1.0; }
#endif

void main() {
    float sunlight = Sunlight();
    vec4 color = vec4(vShaded.rgb + vKey.rgb * sunlight, 1.0);
#ifdef TEXTURED
    color *= texture(uTexture, vUv);
#endif
    float shine = max(dot(vSurface.xyz, halfway.xyz), 0.0);
    shine = shine * shine / dot(vSurface.xyz, vSurface.xyz);
    shine *= shine;
    shine *= shine;
    shine *= shine;
    shine *= shine;
    color.rgb += vec3(0.75, 0.72, 0.62) * (shine * vSurface.w * sunlight * color.a);
    float fog = Ramp(vKey.w, ramps.xy);
    vec3 behind = vShaded.a > 0.0 ? SkyAt(gl_FragCoord.y) * color.a : vec3(0.0);
    color.rgb = mix(min(color.rgb, 1.0), behind, fog);
    oColor = vec4(color.rgb * abs(vShaded.a), color.a * max(vShaded.a, 0.0));
}
)";

// Corners at (-1, -1), (3, -1) and (-1, 3) cover the whole screen with one triangle, and z = w
// puts it on the far plane.
constexpr const char* kSkyVertex = R"(
void main() { gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0); }
)";

// The same SkyAt colours the fog on surfaces, so a fully fogged one merges into the sky without a
// seam.
constexpr const char* kSkyFragment = R"(
out vec4 oColor;
void main() { oColor = vec4(SkyAt(gl_FragCoord.y), 1.0); }
)";

constexpr const char* kEdgesVertex = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID == 1 ? 2.0 : 0.0, gl_VertexID == 2 ? 2.0 : 0.0);
    gl_Position = vec4(vUv * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Three look-ups a pixel. Each pixel of a 2 x 2 block looks outward, and derivatives share what the four found.
constexpr const char* kEdgesFragment = R"(
in vec2 vUv;
out vec4 oColor;
uniform sampler2D uTexture;
vec4 At(vec2 uv) { return textureLod(uTexture, uv, 0.0); }
void main() {
    vec2 pixel = vec2(dFdx(vUv.x), dFdy(vUv.y));
    vec2 outward = fract(gl_FragCoord.xy * 0.5) * 2.0 - 1.0;
    vec4 corner = At(vUv + outward * pixel);
    float light = dot(corner.rgb, vec3(0.4, 0.45, 0.15));
    vec2 slope = vec2(dFdx(light), dFdy(light));
    slope -= vec2(dFdy(slope.x), dFdx(slope.y)) * outward.yx;
    vec2 along = vec2(-slope.y, slope.x) * inversesqrt(dot(slope, slope) + 0.0002);
    // The nearer an edge is to level or upright, the longer are its steps.
    float reach = max(1.15 - 2.5 * abs(along.x * along.y), 0.55);
    along *= pixel * (reach * min(corner.a * 1.5, 1.0));
    oColor = vec4(0.5 * (At(vUv + along).rgb + At(vUv - along).rgb), 1.0);
}
)";

// Fog scales all four premultiplied channels, so a quad fades to nothing and lets what is behind
// it show.
constexpr const char* kQuadsVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aUvField;
layout(location = 2) in vec4 aColor;
out vec4 vUvField;
out vec4 vColor;
void main() {
    gl_Position = toClip * vec4(aPosition, 1.0);
    float clear = 1.0 - Ramp(gl_Position.w, ramps.xy);
    vUvField = aUvField;
    vColor = aColor * clear;
}
)";

constexpr const char* kQuadsFragment = R"(
in vec4 vUvField;
in vec4 vColor;
out vec4 oColor;
uniform sampler2D uTexture;
void main() {
#if defined(DISTANCE_FIELD)
    float field = texture(uTexture, vUvField.xy).r;
    // Measured on the coordinates: across a stroke thinner than two pixels, the field itself seems level.
    float pixel = vUvField.w * max(length(dFdx(vUvField.xy)), length(dFdy(vUvField.xy)));
    oColor = vColor * clamp((field - vUvField.z) / max(pixel, 0.004) + 0.5, 0.0, 1.0);
#elif defined(TEXTURED)
    oColor = texture(uTexture, vUvField.xy) * vColor;
#else
    oColor = vColor;
#endif
}
)";

// Only the mesh programs get kPlacement, whose attributes would clash with those that the quads
// declare at the same locations.
std::pair<std::string, std::string> Sources(Program program) {
    switch (program) {
    case Program::Surface: return {std::string(kPlacement) + kSurfaceVertex, kSurfaceFragment};
    case Program::Depth: return {std::string(kPlacement) + kDepthVertex, kDepthFragment};
    case Program::Sky: return {kSkyVertex, kSkyFragment};
    case Program::Edges: return {kEdgesVertex, kEdgesFragment};
    default: return {kQuadsVertex, kQuadsFragment};
    }
}

void AttachStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, GLsizei(log.size()), nullptr, log.data());
    glAttachShader(program, shader);
    // A deleted shader lives on while it is attached, so it goes away with the program. The check
    // comes afterwards, so that a failure does not skip this.
    glDeleteShader(shader);
    if (!compiled)
        throw std::runtime_error(std::string("The graphics driver rejects a shader: ") + log.data());
}

Shaders::Linked Link(Program program, unsigned features) {
    // The version must be the very first line of the source.
    std::string prelude = "#version 300 es\n";
    for (std::size_t bit = 0; bit < kFeatureNames.size(); ++bit) {
        // Features of 5, binary 101, define TEXTURED and SHADOWED.
        if (features >> bit & 1)
            prelude += std::string("#define ") + kFeatureNames[bit] + "\n";
    }
    prelude += kCommon;

    const GLuint name = glCreateProgram();
    const auto [vertex, fragment] = Sources(program);
    AttachStage(name, GL_VERTEX_SHADER, prelude + vertex);
    AttachStage(name, GL_FRAGMENT_SHADER, prelude + fragment);
    glLinkProgram(name);
    GLint linked = 0;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    if (!linked)
        throw std::runtime_error("The graphics driver cannot link a shader.");

    // glUniform1i writes to the program in use. A program without uShadowMap yields location -1,
    // which GL ignores; uTexture stays on its default unit, 0.
    glUseProgram(name);
    glUniform1i(glGetUniformLocation(name, "uShadowMap"), kShadowMapUnit);
    return {name, glGetUniformLocation(name, "uMaterial")};
}

}  // namespace

Shaders::~Shaders() {
    // A program in use would only be marked for deletion, so it is released first.
    glUseProgram(0);
    for (const auto& [key, linked] : m_Programs)
        glDeleteProgram(linked.name);
}

// Each exact set of features has a program of its own. The reference stays good while others are
// added, as a std::map does not move its entries.
const Shaders::Linked& Shaders::Use(Program program, unsigned features) {
    Linked& linked = m_Programs[{program, features}];
    // A new entry has name 0. If Link throws, it stays so, and the next call tries again.
    if (!linked.name)
        linked = Link(program, features);
    if (std::exchange(m_Current, linked.name) != linked.name)
        glUseProgram(linked.name);
    return linked;
}

void Shaders::SetPass(const PassUniforms& pass) {
    // Binding point 0 is what a uniform block uses unless told otherwise, so Link need not assign
    // one.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_Pass);
    // The storage is given anew each time, so draws already issued keep the values they had.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(pass), &pass, GL_STREAM_DRAW);
}

}  // namespace ember::gl
