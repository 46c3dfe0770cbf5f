/*
 * Gives access by name to the few properties a material has, mapping each name to a plain member.
 * Unknown names are ignored when set and give a default colour or 0 when read.
 */
#include "engine/render/Material.h"

#include "engine/scene/Fields.h"

namespace engine {
namespace {

constexpr std::string_view BaseColor = "_BaseColor", Speed = "_Speed", MainTexture = "_MainTex", Noise = "_Noise";

} // namespace

bool Material::HasProperty(std::string_view name) const {
    // Speed counts as a property only while there are stripes.
    return name == BaseColor || name == MainTexture || name == Noise || (name == Speed && stripes > 0);
}

Color Material::GetColor(std::string_view name) const {
    return name == BaseColor ? baseColor : Color{};
}

void Material::SetColor(std::string_view name, Color color) {
    if (name == BaseColor)
        baseColor = color;
}

float Material::GetFloat(std::string_view name) const {
    return name == Speed ? speed : 0;
}

void Material::SetFloat(std::string_view name, float value) {
    // Without stripes the value is dropped, though GetFloat still returns the speed that was read
    // from the record.
    if (name == Speed && HasProperty(name))
        speed = value;
}

void Material::SetTextureScale(std::string_view name, Vec2 scale) {
    if (name == MainTexture)
        mainTextureScale = scale;
    else if (name == Noise)
        noiseTextureScale = scale;
}

void Material::Describe(Fields& fields) {
    fields("color", baseColor);
    fields("transparent", transparent);
    fields("flat", flat);
    fields("glow", glow);
    fields("stripes", stripes);
    fields("speed", speed);
}

} // namespace engine
