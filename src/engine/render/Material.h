#pragma once

#include "engine/core/Math.h"

#include <string_view>

namespace engine {

class Fields;

/// How a surface is drawn. Every material has "_BaseColor", "_MainTex" and "_Noise"; a striped one has "_Speed" too.
/// Setting a property that it lacks does nothing.
struct Material {
    static constexpr std::string_view Kind = "material";
    static constexpr std::string_view DefaultPath = "Materials/Default";
    /// For shapes whose colour is see-through.
    static constexpr std::string_view TransparentPath = "Materials/Transparent";

    /// White leaves the shapes' colours alone; the purer it is, the more it takes their place.
    Color baseColor;
    bool transparent = false;
    /// Shows the base colour alone, whatever the shapes' colours.
    bool flat = false;
    float glow = 0;
    /// Dark bands per metre along the mesh's z.
    float stripes = 0;
    /// Metres a second at which the stripes run.
    float speed = 0;
    /// On a line: how many pulses, and how many ripples, run along its length.
    Vec2 mainTextureScale{0};
    Vec2 noiseTextureScale{0};

    bool IsTransparent() const { return transparent || baseColor.a < 1; }

    bool HasProperty(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    void SetTextureScale(std::string_view name, Vec2 scale);

    void Describe(Fields& fields);
};

} // namespace engine
