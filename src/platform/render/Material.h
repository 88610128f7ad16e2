#pragma once

#include "platform/content/Asset.h"
#include "platform/content/ContentEnum.h"
#include "platform/math/Color.h"
#include "platform/math/Math.h"

#include <string_view>

namespace ember {

class Texture;
template <class T>
class Fields;

enum class Shader { Lit, Unlit, Melt };
CONTENT_ENUM(Shader, Lit, Unlit, Melt);

enum class Blend { Opaque, Transparent, Additive };
CONTENT_ENUM(Blend, Opaque, Transparent, Additive);

/// How a surface looks. Its colour is the vertex colour times `color` times the texture.
class Material {
public:
    Shader shader = Shader::Lit;
    Blend blend = Blend::Opaque;
    Color color;              ///< "_Color", the main colour.
    Color emission = kBlack;  ///< "_EmissionColor".
    float gloss = 0.3f;
    float rim = 0.25f;
    float halo = 1;  ///< How strongly an emission glows in the air around the object.
    bool doubleSided = false;
    bool fog = true;
    Asset<Texture> texture;
    Vec2 textureScale{1};
    Vec2 textureOffset;

    // The melt shader's alone.
    float meltRate = 0;        ///< "_MeltRate": 0 intact, 1 a puddle.
    Vec4 objectBasePos;        ///< "_ObjectBasePos": where the object stands, in the world.
    float meltHeight = 2;      ///< "_ObjectMeltHeight": how far it sinks.
    float spreadPower = 2.2f;  ///< "_SpreadPower": how wide the puddle runs.
    float tiltAngle = 15;      ///< "_TiltAngle": how far it leans as it goes.

    static void Describe(Fields<Material>& fields);

    /// The number that stands for a property's name; -1 for a name that no material has.
    static int PropertyId(std::string_view name);
    bool HasProperty(int id) const;
    bool HasProperty(std::string_view name) const { return HasProperty(PropertyId(name)); }

    // Each of these throws for what is no property of its type.
    Color GetColor(int id) const;
    void SetColor(int id, const Color& value);
    Color GetColor(std::string_view name) const { return GetColor(PropertyId(name)); }
    void SetColor(std::string_view name, const Color& value) { SetColor(PropertyId(name), value); }
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetVector(std::string_view name, const Vec4& value);
};

}  // namespace ember
