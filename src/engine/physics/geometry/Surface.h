#pragma once

#include "engine/physics/geometry/BulletMath.h"
#include "engine/physics/geometry/Form.h"

#include <functional>
#include <memory>

class btBvhTriangleMeshShape;
class btTriangleIndexVertexArray;

namespace engine {
class TerrainData;
struct Mesh;
} // namespace engine

namespace engine::physics {

/// Triangles that any number of colliders share. Their search tree and their hull are built when first needed.
class Surface {
public:
    using Visitor = std::function<void(const Triangle&)>;

    explicit Surface(const Mesh& mesh);
    explicit Surface(const TerrainData& terrain);
    ~Surface();

    const Bounds& LocalBounds() const { return _bounds; }
    const std::vector<btVector3>& Points() const { return _points; }
    int TriangleCount() const { return static_cast<int>(_indices.size() / 3); }
    Triangle TriangleAt(int index, const Pose& pose) const;
    Surface& Hull();
    /// Of a hull: a ball that lies inside it.
    const Round& Core() const { return _core; }

    /// Visits at least the triangles that a box meets as it moves by `motion`. All is in world space.
    void Search(const Pose& pose, const Bounds& box, Vec3 motion, const Visitor& visit);

private:
    Surface() = default;

    void AddPoint(Vec3 point);
    void FindCore();
    btBvhTriangleMeshShape& Tree();

    std::vector<btVector3> _points;
    std::vector<int> _indices;
    Bounds _bounds;
    Round _core;
    bool _isHull = false;
    std::unique_ptr<btTriangleIndexVertexArray> _view;
    std::unique_ptr<btBvhTriangleMeshShape> _tree;
    std::unique_ptr<Surface> _hull;
};

/// Visits the parts of a form that a box may meet as it moves by `motion`.
template <class Visit>
void ForEachPrimitive(const Form& form, const Bounds& box, Vec3 motion, Visit&& visit) {
    if (const auto* shell = std::get_if<Shell>(&form))
        shell->surface->Search(shell->pose, box, motion, [&visit](const Triangle& triangle) { visit(triangle); });
    else if (const auto* cuboid = std::get_if<Cuboid>(&form))
        visit(*cuboid);
    else
        visit(std::get<Round>(form));
}

} // namespace engine::physics
