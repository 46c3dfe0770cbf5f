/*
 * Draws quads back to front, so that nearer ones land on top of farther ones. The list is sorted
 * by distance and cut where the sprite changes, and each run is expanded into triangles, uploaded
 * and drawn in one call. Runs with a sprite sample its texture; the rest get their shape computed
 * in the fragment shader. Both programs share one vertex shader and layout.
 */
#include "engine/render/draw/EffectPainter.h"

#include "engine/render/Rendering.h"

namespace engine {
namespace {

constexpr std::string_view VertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 uvAndLook;
layout(location = 2) in vec4 color;
uniform mat4 viewProjection;
out vec4 uv, tint;

void main() {
    gl_Position = viewProjection * vec4(position, 1.0);
    uv = uvAndLook;
    tint = color;
})";

constexpr std::string_view ShapeShader = R"(
in vec4 uv, tint;
uniform float time;
out vec4 result;

float Wave(float phase) { return abs(fract(phase) * 2.0 - 1.0); }

void main() {
    float inside = max(1.0 - dot(uv.xy, uv.xy), 0.0);
    if (uv.w < 0.5) {
        result = tint * inside * inside;
    } else if (uv.w < 1.5) {
        result = vec4(tint.rgb * (0.9 + 0.14 * uv.y), tint.a) * min(inside * 5.0, 1.0);
    } else if (uv.w < 2.5) {
        result = tint;
    } else {
        float across = 1.0 - uv.y * uv.y;
        float pulse = 0.7 + 0.2 * Wave(uv.x - time * 2.0) + 0.1 * Wave(uv.z * 3.0 + time * 3.0);
        result = tint * min(across * 2.0, 1.0);
        result.rgb += max(across * pulse - 0.6, 0.0) * max(tint.r, max(tint.g, tint.b));
    }
})";

constexpr std::string_view SpriteShader = R"(
in vec4 uv, tint;
uniform sampler2D sprite;
out vec4 result;

void main() { result = texture(sprite, uv.xy) * tint; })";

struct Vertex {
    Vec3 position;
    Vec4 uvAndLook;
    Vec4 color;
};

} // namespace

EffectPainter::EffectPainter(Rendering& rendering)
    : _rendering(rendering), _shapes(VertexShader, ShapeShader), _sprites(VertexShader, SpriteShader) {
    // The array must be bound first, as it records each attribute together with the buffer bound
    // at that moment.
    _layout.Bind();
    _vertices.Bind();
    gl::SetAttribute(0, 3, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, position));
    gl::SetAttribute(1, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, uvAndLook));
    gl::SetAttribute(2, 4, GL_FLOAT, sizeof(Vertex), offsetof(Vertex, color));
    glBindVertexArray(0);
}

void EffectPainter::Draw(std::vector<EffectQuad>& quads, const Mat4& viewProjection, double time) {
    // Reorders the caller's list; quads at equal distance keep the order they came in.
    std::ranges::stable_sort(quads, std::greater(), &EffectQuad::distance);
    for (auto first = quads.begin(); first != quads.end();) {
        // Only neighbours are joined, since depth order comes first: sprites A, A, B, A take three
        // calls.
        const auto end =
            std::find_if(first, quads.end(), [&](const EffectQuad& quad) { return quad.sprite != first->sprite; });
        DrawRun({first, end}, viewProjection, time);
        first = end;
    }
}

void EffectPainter::DrawRun(std::span<const EffectQuad> quads, const Mat4& viewProjection, double time) {
    // Needs at least one quad, which holds because a run always includes its first.
    const Asset<Sprite>& sprite = quads.front().sprite;
    if (sprite)
        _rendering.TextureOf(sprite).Bind();
    std::vector<Vertex> vertices;
    for (const EffectQuad& quad : quads)
        for (const int index : {0, 1, 2, 0, 2, 3}) {
            const auto& [position, uv, color] = quad.corners[index];
            // With premultiplied alpha, a colour that covers nothing is added.
            vertices.push_back({position, Vec4(uv, static_cast<int>(quad.look)),
                                Vec4(Vec3(color.AsVec4()) * color.a, quad.additive ? 0 : color.a)});
        }
    const gl::Program& program = sprite ? _sprites : _shapes;
    program.Use();
    program.Set("viewProjection", viewProjection);
    // The waves repeat every 1 and use time times 2 and 3, so wrapping each second leaves no jump,
    // while a float stays precise: 7.25 becomes 0.25.
    program.Set("time", static_cast<float>(glm::fract(time)));
    _layout.Bind();
    _vertices.Upload(vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
    _rendering.Counters().triangles += static_cast<int>(vertices.size() / 3);
    ++_rendering.Counters().drawCalls;
}

} // namespace engine
