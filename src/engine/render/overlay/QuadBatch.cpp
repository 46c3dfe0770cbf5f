/*
 * Gathers quads as plain triangles and draws them in the order added, with one shader for shapes,
 * sprites and glyphs. What differs between quads, even the clip, travels in the vertices, so only
 * a second sprite texture or the owner's `Flush` ends a draw call. The shader works out coverage
 * from the distance to an edge, which gives smooth edges, strokes and blur at any scale.
 */
#include "engine/render/overlay/QuadBatch.h"

#include "engine/render/Rendering.h"

namespace engine {

namespace {

// The locations follow the order of the members of `Vertex`. `vPlace` holds the canvas position,
// for clipping, and the position from the shape's centre, for distances.
constexpr auto VertexShader = R"(
layout(location = 0) in vec4 positionAndLocal;
layout(location = 1) in vec4 uvKindRange;
layout(location = 2) in vec4 halfSizeRadiusBlur;
layout(location = 3) in vec4 strokeAndLip;
layout(location = 4) in vec4 color;
layout(location = 5) in vec4 strokeColor;
layout(location = 6) in vec4 clip;
uniform mat4 projection;
out vec4 vPlace, vColor;
out vec2 vUv;
flat out vec4 vShape, vLook, vStrokeColor, vClip;

void main() {
    gl_Position = projection * vec4(positionAndLocal.xy, 0.0, 1.0);
    vPlace = positionAndLocal;
    vColor = color;
    vUv = uvKindRange.xy;
    vShape = halfSizeRadiusBlur;
    vLook = vec4(uvKindRange.zw, strokeAndLip.xy);
    vStrokeColor = strokeColor;
    vClip = clip;
})";

// Kinds are told apart by their order in `Quad::Kind`: 0, 1 and 2. Distances are negative inside,
// and `pixel` is the size of a screen pixel in the object's units. The face is where the shape
// overlaps itself moved up by the lip; the rest is shaded as lip. With a half height of 20 and a
// lip of 6, that is the lowest 6 units.
constexpr auto FragmentShader = R"(
in vec4 vPlace, vColor;
in vec2 vUv;
flat in vec4 vShape, vLook, vStrokeColor, vClip;
uniform sampler2D glyphs, sprite;
out vec4 result;

const vec3 LipShade = vec3(0.8, 0.7, 0.58);

float Distance(vec2 point) {
    vec2 corner = abs(point) - vShape.xy + vShape.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
}

float Cover(float distance, float edge) {
    return clamp(0.5 - distance / edge, 0.0, 1.0);
}

void main() {
    float kind = vLook.x, range = vLook.y, stroke = vLook.z, lip = vLook.w, blur = vShape.w;
    vec2 point = vPlace.zw;
    float pixel = max(0.5 * (length(dFdx(point)) + length(dFdy(point))), 1e-5);
    vec4 paint = vColor;
    float distance;
    if (kind > 1.5) {
        distance = (0.5 - textureLod(glyphs, vUv, 0.0).r) * range - stroke;
        // The field ends at half its range, and has to have faded out by then.
        pixel = min(pixel, max(range - 2.0 * stroke, 1e-3));
        blur = min(blur, 0.5 * range - stroke);
    } else {
        distance = Distance(point);
        if (kind > 0.5)
            paint *= texture(sprite, vUv);
        float face = max(distance, Distance(point - vec2(0.0, lip)));
        if (stroke > 0.0)
            paint = mix(vStrokeColor, paint, Cover(face + stroke, pixel));
        if (lip > 0.0)
            paint.rgb *= mix(LipShade, vec3(1.0), Cover(Distance(point - vec2(0.0, lip)), pixel));
    }
    float cover = blur > 0.0 ? 1.0 - smoothstep(-blur, blur, distance) : Cover(distance, pixel);
    vec2 inside = step(vClip.xy, vPlace.xy) * step(vPlace.xy, vClip.zw);
    result = paint * (cover * inside.x * inside.y);
})";

// Lets the shader scale all four channels by the coverage alike, and a gradient run between
// different alphas without the fainter colour bleeding in.
Vec4 Premultiplied(Color color) {
    return Vec4(color.r, color.g, color.b, 1) * color.a;
}

} // namespace

QuadBatch::QuadBatch(const gl::Texture& glyphAtlas, DrawCounters& counters)
    : _glyphAtlas(glyphAtlas), _counters(counters), _program(VertexShader, FragmentShader) {
    // Both have to be bound first: the layout records the attributes, and each attribute remembers
    // the buffer bound at that moment.
    _layout.Bind();
    _buffer.Bind();
    for (GLuint attribute = 0; attribute < sizeof(Vertex) / sizeof(Vec4); ++attribute)
        gl::SetAttribute(attribute, Vec4::length(), GL_FLOAT, sizeof(Vertex), attribute * sizeof(Vec4));
}

void QuadBatch::Add(const Quad& quad, const glm::mat3& toCanvas, const Area& clip) {
    if (quad.area.IsEmpty())
        return;
    // Quads without a sprite fit into any batch. A shape, sprite A, a glyph, A again and then B
    // make two draw calls, split before B. `Flush` forgets the sprite, so the new one is set after
    // it.
    if (quad.sprite && quad.sprite != _sprite) {
        if (_sprite)
            Flush();
        _sprite = quad.sprite;
    }
    const Vec2 halfSize = quad.shape.Size() * 0.5f;
    // More than half the shorter side would break the distance formula; 80 by 20 gets at most 10,
    // a pill.
    const float radius = glm::min(quad.radius, glm::min(halfSize.x, halfSize.y));
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 point = quad.area.At(corner);
        // The area is usually larger than the shape, so positions are taken from the shape's
        // centre, not the area's.
        _vertices.push_back({{Vec2(toCanvas * Vec3(point, 1)), point - quad.shape.Center()},
                             {quad.uv.At(corner), static_cast<float>(quad.kind), quad.range},
                             {halfSize, radius, quad.blur},
                             {quad.stroke.width, quad.lip, 0, 0},
                             Premultiplied(corner.y > 0 ? quad.top : quad.bottom),
                             Premultiplied(quad.stroke.color),
                             {clip.min, clip.max}});
    }
}

void QuadBatch::Flush() {
    if (_vertices.empty())
        return;
    _program.Use();
    _program.Set("projection", _projection);
    _program.Set("glyphs", 0);
    // The units match the `Bind` calls below. Without a sprite, the atlas fills the second one
    // too.
    _program.Set("sprite", 1);
    (_sprite ? *_sprite : _glyphAtlas).Bind(1);
    _glyphAtlas.Bind(0);
    _layout.Bind();
    _buffer.Upload(_vertices);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_vertices.size()));
    _counters.triangles += static_cast<int>(_vertices.size() / 3);
    ++_counters.drawCalls;
    _vertices.clear();
    // A sprite's texture thus has to live only until the flush that draws it.
    _sprite = nullptr;
}

} // namespace engine
