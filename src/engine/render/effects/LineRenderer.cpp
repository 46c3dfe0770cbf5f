/*
 * Turns a list of points into a strip of beam quads that is worked out afresh for the view of each
 * draw list. The points stay as they were given, and the bounds and the drawing take them to world
 * space through the same helper, so the two agree on where the line is.
 */
#include "engine/render/effects/LineRenderer.h"

#include "engine/render/draw/DrawList.h"
#include "engine/scene/Fields.h"

namespace engine {

Vec3 LineRenderer::ToWorld(Vec3 position) const {
    return _worldSpace ? position : GetObject().DrawnPose().TransformPoint(position);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Vec3& position : _positions)
        bounds.Include(Bounds::Around(ToWorld(position), Vec3(_width)));
    return bounds;
}

void LineRenderer::Submit(DrawList& list) const {
    if (_positions.size() < 2)
        return;
    const Material& material = DrawnMaterial(0);
    const std::size_t last = _positions.size() - 1;
    EffectQuad quad{.look = EffectLook::Beam, .additive = _additive};
    for (std::size_t index = 0; index <= last; ++index) {
        // Progress counts points, not metres: with five points the second is at 0.25, however far
        // it lies from the first.
        const float along = static_cast<float>(index) / static_cast<float>(last);
        const Vec3 point = ToWorld(_positions[index]);
        // The course runs from the previous point to the next, which gives a bend one slanted edge
        // for both its quads. At the ends the point itself stands in for the missing neighbour.
        const Vec3 course = ToWorld(_positions[std::min(index + 1, last)]) - ToWorld(_positions[index ? index - 1 : 0]);
        const float width = _width * (_widthAlong.keys.empty() ? 1 : _widthAlong.Evaluate(along));
        const Vec3 side = Normalized(glm::cross(course, list.GetView().position - point)) * width / 2.0f;
        const Color color = _gradient.Evaluate(along) * material.baseColor;
        const Vec2 phases = Vec2(material.mainTextureScale.x, material.noiseTextureScale.x) * along;
        // The edge made for the last point becomes the near edge of this quad, so quads meet
        // without a gap. The first point has no edge before it, so four points yield three quads.
        quad.corners[0] = quad.corners[1];
        quad.corners[3] = quad.corners[2];
        quad.corners[1] = {point - side, {phases.x, -1, phases.y}, color};
        quad.corners[2] = {point + side, {phases.x, 1, phases.y}, color};
        if (index > 0)
            list.AddEffect(quad);
    }
}

void LineRenderer::Describe(Fields& fields) {
    fields("positions", _positions);
    if (const Node* color = fields.Take("color"))
        _gradient = color->IsText() ? Gradient{{{0, color->As<Color>()}}} : color->As<Gradient>();
    fields("width", _width);
    fields("widthAlong", _widthAlong);
    fields("worldSpace", _worldSpace);
    fields("additive", _additive);
    SetSharedMaterial(fields.Record().GetContent().Load<Material>(Material::TransparentPath));
    Renderer::Describe(fields);
}

} // namespace engine
