#pragma once

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"

namespace engine {

class Engine;
class Object;
class Renderer;

/// An inert copy of a template or scene that holds only what is seen of it.
class Exhibit {
public:
    Exhibit(Engine& engine, std::string_view path, std::string_view kind);
    /// Of one model.
    Exhibit(Engine& engine, Asset<Model> model);
    Exhibit(const Exhibit&) = delete;
    Exhibit& operator=(const Exhibit&) = delete;
    ~Exhibit();

    Object& Root() const { return _root; }
    /// The corners of its visible meshes' triangles, three by three, in world space.
    std::vector<Vec3> Corners() const;

private:
    Object& _root;
};

/// The enabled renderers of a tree that are not below an inactive object, whether or not the root is active.
std::vector<Renderer*> VisibleRenderers(const Object& root);

/// The pixels of any sprite but a glyph, with premultiplied alpha.
Picture PaintSprite(Engine& engine, const Sprite& sprite);

} // namespace engine
