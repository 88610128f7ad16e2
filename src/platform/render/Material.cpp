/*
 * Gives a material's fields two sets of names: those in Describe for content, and the underscored
 * ones in kProperties for access by name or id at run time. An id is an index into that table,
 * which PropertyId finds and the accessors hand to MemberFor. MemberFor checks both id and type
 * before it yields the member to read or write.
 */
#include "platform/render/Material.h"

#include "platform/content/Resources.h"
#include "platform/render/Texture.h"

namespace ember {
namespace {

struct Property {
    std::string_view name;
    std::variant<Color Material::*, float Material::*, Vec4 Material::*> member;
    bool meltOnly = false;
};

// The order of the rows fixes the ids: "_MeltRate" is 2, and moving it would change that.
constexpr std::array<Property, 7> kProperties{{
    {"_Color", &Material::color},
    {"_EmissionColor", &Material::emission},
    {"_MeltRate", &Material::meltRate, true},
    {"_ObjectBasePos", &Material::objectBasePos, true},
    {"_ObjectMeltHeight", &Material::meltHeight, true},
    {"_SpreadPower", &Material::spreadPower, true},
    {"_TiltAngle", &Material::tiltAngle, true},
}};

bool IsProperty(int id) {
    return id >= 0 && id < int(kProperties.size());
}

// Also catches the -1 that PropertyId returns for an unknown name, before it can index the table.
// MemberFor<Color>(2) throws as well, since "_MeltRate" is a float.
template <class V>
V Material::*MemberFor(int id) {
    if (!IsProperty(id) || !std::holds_alternative<V Material::*>(kProperties[id].member))
        throw std::invalid_argument("materials have no such property of that type");
    return std::get<V Material::*>(kProperties[id].member);
}

}  // namespace

void Material::Describe(Fields<Material>& fields) {
    fields.Add("shader", &Material::shader);
    fields.Add("blend", &Material::blend);
    fields.Add("color", &Material::color);
    fields.Add("emission", &Material::emission);
    fields.Add("gloss", &Material::gloss);
    fields.Add("rim", &Material::rim);
    fields.Add("halo", &Material::halo);
    fields.Add("doubleSided", &Material::doubleSided);
    fields.Add("fog", &Material::fog);
    fields.Add("texture", &Material::texture);
    fields.Add("textureScale", &Material::textureScale);
    fields.Add("textureOffset", &Material::textureOffset);
    fields.Add("meltRate", &Material::meltRate);
    fields.Add("meltHeight", &Material::meltHeight);
    fields.Add("spreadPower", &Material::spreadPower);
    fields.Add("tiltAngle", &Material::tiltAngle);
}
REGISTER_ASSET(Material);

int Material::PropertyId(std::string_view name) {
    const auto found = std::ranges::find(kProperties, name, &Property::name);
    return found == kProperties.end() ? -1 : int(found - kProperties.begin());
}

// The id is checked first because the table is indexed after it. "_TiltAngle" is 6, which a Melt
// material has and a Lit one does not. The accessors ignore this distinction and reach the field
// under either shader.
bool Material::HasProperty(int id) const {
    return IsProperty(id) && (shader == Shader::Melt || !kProperties[id].meltOnly);
}

Color Material::GetColor(int id) const {
    return this->*MemberFor<Color>(id);
}

void Material::SetColor(int id, const Color& value) {
    this->*MemberFor<Color>(id) = value;
}

float Material::GetFloat(std::string_view name) const {
    return this->*MemberFor<float>(PropertyId(name));
}

void Material::SetFloat(std::string_view name, float value) {
    this->*MemberFor<float>(PropertyId(name)) = value;
}

void Material::SetVector(std::string_view name, const Vec4& value) {
    this->*MemberFor<Vec4>(PropertyId(name)) = value;
}

}  // namespace ember
