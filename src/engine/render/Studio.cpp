/*
 * Paints the picture of a sprite. Outlines are filled on the CPU; for a model, template or scene
 * an inert `Exhibit` is set up, photographed by `Rendering` and destroyed again. Each way works at
 * a multiple of the final size and averages down, which smooths the edges.
 */
#include "engine/render/Studio.h"

#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"

namespace engine {
namespace {

constexpr std::string_view EmptyStand = "Rendering/Stand";
constexpr int Oversampling = 2;
constexpr int OutlineOversampling = 3;
constexpr float IconFieldOfView = 22;
constexpr float IconFill = 0.92f;

// What a photograph depends on: renderers and environments are looked up in the tree, and static
// scenery bears on which renderers are batched.
bool IsSeen(Component& component) {
    return dynamic_cast<Renderer*>(&component) || dynamic_cast<Environment*>(&component) ||
           dynamic_cast<StaticScenery*>(&component);
}

void CollectVisible(const Object& object, std::vector<Renderer*>& renderers) {
    // Looks at each component's and child's own switch. Whether the root itself is active is not
    // asked.
    std::ranges::copy_if(object.GetAll<Renderer>(), std::back_inserter(renderers), &Component::Enabled);
    for (const Object* child : object.Children())
        if (child->ActiveSelf())
            CollectVisible(*child, renderers);
}

// Counts the edges to the right of the point; an odd number means inside. For the unit square and
// (0.5, 0.5), the edge at x = 1 counts and the one at x = 0 does not, which makes one.
bool Encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t index = 0; index < outline.size(); ++index) {
        const Vec2 a = outline[index], b = outline[(index + 1) % outline.size()];
        // An edge counts only if its ends lie on different sides of the point's height. That
        // leaves out level edges, which would divide by zero, and counts a corner at that very
        // height once where the outline passes through it.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

Picture PaintOutlines(const Sprite& sprite) {
    Picture picture(sprite.size * OutlineOversampling);
    for (int y = 0; y < picture.size.y; ++y)
        for (int x = 0; x < picture.size.x; ++x) {
            // The centre of the pixel, scaled to the unit square: the first of 480 columns is at
            // 0.5 / 480.
            const Vec2 point = (Vec2(x, y) + 0.5f) / Vec2(picture.size);
            if (std::ranges::any_of(sprite.outlines, [&](const auto& outline) { return Encloses(outline, point); }))
                picture.Pixel(x, y) = glm::u8vec4(255);
        }
    // Nine samples make a pixel, so three covered ones give (3 * 255 + 4) / 9 = 85 in all four
    // channels, which is premultiplied white.
    return picture.Reduced(OutlineOversampling);
}

} // namespace

Exhibit::Exhibit(Engine& engine, std::string_view path, std::string_view kind)
    : _root(engine.GetScene().InstantiateInert(path, kind, IsSeen)) {}

Exhibit::Exhibit(Engine& engine, Asset<Model> model) : Exhibit(engine, EmptyStand, Template::Kind) {
    _root.Require<MeshRenderer>().SetModel(std::move(model));
}

// The exhibit owns its tree, so a photograph must be finished before it goes out of scope.
Exhibit::~Exhibit() {
    _root.GetEngine().GetScene().DestroyInert(_root);
}

std::vector<Vec3> Exhibit::Corners() const {
    std::vector<Vec3> corners;
    for (const Renderer* renderer : VisibleRenderers(_root))
        if (const auto* meshRenderer = dynamic_cast<const MeshRenderer*>(renderer);
            meshRenderer && meshRenderer->GetModel()) {
            const Mesh& mesh = meshRenderer->GetModel()->GetMesh();
            // Going by the indices skips vertices that no triangle uses, and repeats shared ones.
            // Positions are the mesh's own, without any bending by bones or blend shapes.
            for (const std::uint32_t index : mesh.indices)
                corners.push_back(renderer->GetObject().TransformPoint(mesh.positions[index]));
        }
    return corners;
}

std::vector<Renderer*> VisibleRenderers(const Object& root) {
    std::vector<Renderer*> renderers;
    CollectVisible(root, renderers);
    return renderers;
}

Picture PaintSprite(Engine& engine, const Sprite& sprite) {
    if (!sprite.outlines.empty())
        return PaintOutlines(sprite);
    Rendering& rendering = engine.Get<Rendering>();
    // A sprite of 160 pixels is photographed at 320 and then halved.
    View view{.fieldOfView = IconFieldOfView, .size = sprite.size * Oversampling};
    if (!sprite.scene.empty()) {
        const Exhibit exhibit(engine, sprite.scene, Scene::Kind);
        // The far plane and the enlarged size are carried over from the view above.
        view = {sprite.from, LookRotation(sprite.target - sprite.from), sprite.fieldOfView, 1, view.farPlane,
                view.size};
        return rendering.Photograph({&exhibit.Root()}, view, true).Reduced(Oversampling);
    }
    // Either branch builds the exhibit in place, without a copy, so its tree is destroyed just
    // once.
    const Exhibit exhibit =
        sprite.model ? Exhibit(engine, sprite.model) : Exhibit(engine, sprite.source.Path(), Template::Kind);
    // Framing needs the corners of the finished exhibit. A zoom of 1 asks for a fill of 0.92, a
    // zoom of 2 for 1.84.
    view.Frame(exhibit.Corners(), sprite.angle, IconFill * sprite.zoom);
    return rendering.Photograph({&exhibit.Root()}, view, false).Reduced(Oversampling);
}

} // namespace engine
