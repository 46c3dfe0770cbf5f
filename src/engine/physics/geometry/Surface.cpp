/*
 * Stores the points and triangles of a mesh or a terrain once, in local space, and finds those
 * near a moving box through a Bullet search tree. Poses come with each call, which is how
 * colliders with different placings share one surface. The tree reads the points and indices in
 * place, so neither may change after Tree has run. Hull builds a second Surface out of the same
 * points, gives it a core and keeps it for later calls.
 */
#include "engine/physics/geometry/Surface.h"

#include "engine/render/Terrain.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btShapeHull.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <LinearMath/btConvexHullComputer.h>

namespace engine::physics {

namespace {

constexpr int MostHullPoints = 64;

template <class Visit>
struct TriangleVisitor final : btTriangleCallback {
    explicit TriangleVisitor(Visit visit) : visit(visit) {}
    // Bullet passes corners in local space; they are ignored, since TriangleAt makes them again
    // from the index with the pose applied.
    void processTriangle(btVector3*, int, int index) override { visit(index); }

    Visit visit;
};

void Wrap(const btVector3* points, int count, btConvexHullComputer& hull) {
    // A btVector3 holds four floats, so the stride has to be its full size. The zeros ask for no
    // shrinking.
    hull.compute(points->m_floats, sizeof(btVector3), count, 0, 0);
}

void Simplify(btConvexHullComputer& hull) {
    btConvexHullShape detailed(hull.vertices[0].m_floats, hull.vertices.size());
    // With a margin the simplified points would lie outside the real hull.
    detailed.setMargin(0);
    btShapeHull simple(&detailed);
    // If this fails, the detailed hull stays in use.
    if (simple.buildHull(0))
        Wrap(simple.getVertexPointer(), simple.numVertices(), hull);
}

} // namespace

Surface::Surface(const Mesh& mesh) : _indices(mesh.indices.begin(), mesh.indices.end()) {
    _points.reserve(mesh.positions.size());
    for (const Vec3& position : mesh.positions)
        AddPoint(position);
}

Surface::Surface(const TerrainData& terrain) {
    const glm::ivec2 samples = terrain.Resolution();
    const Vec2 cell = terrain.CellSize();
    for (int z = 0; z < samples.y; ++z) {
        for (int x = 0; x < samples.x; ++x) {
            // One point per sample, row by row, is what makes the corner numbers below right. With
            // 3 samples a row, the cell at x = 1, z = 0 has the triangles 1 4 2 and 2 4 5, whose
            // normals point up.
            AddPoint({x * cell.x, terrain.Height(x, z), z * cell.y});
            const int corner = z * samples.x + x;
            const int ahead = corner + samples.x;
            if (x + 1 < samples.x && z + 1 < samples.y)
                _indices.insert(_indices.end(), {corner, ahead, corner + 1, corner + 1, ahead, ahead + 1});
        }
    }
    // While the scene loads, not in the middle of play.
    Tree();
}

// Defined here because the unique pointers need the complete Bullet types to delete them.
Surface::~Surface() = default;

Triangle Surface::TriangleAt(int index, const Pose& pose) const {
    const auto corner = [&](int offset) {
        return pose.TransformPoint(FromBullet(_points[_indices[3 * index + offset]]));
    };
    Triangle triangle{.a = corner(0), .b = corner(1), .c = corner(2), .index = _isHull ? -1 : index};
    // Mirroring along one or three axes reverses the winding. Swapping two corners keeps the
    // normal on the solid side.
    if (pose.scale.x * pose.scale.y * pose.scale.z < 0)
        std::swap(triangle.b, triangle.c);
    const Vec3 area = glm::cross(triangle.b - triangle.a, triangle.c - triangle.a);
    // A triangle without area keeps a zero normal, by which Search and FindCore know to skip it.
    if (SquaredLength(area) > 0)
        triangle.normal = glm::normalize(area);
    return triangle;
}

Surface& Surface::Hull() {
    if (_hull)
        return *_hull;
    btConvexHullComputer wrapped;
    Wrap(_points.data(), static_cast<int>(_points.size()), wrapped);
    if (wrapped.vertices.size() > MostHullPoints)
        Simplify(wrapped);

    // std::make_unique cannot reach the private constructor.
    _hull.reset(new Surface);
    _hull->_isHull = true;
    for (int vertex = 0; vertex < wrapped.vertices.size(); ++vertex)
        _hull->AddPoint(FromBullet(wrapped.vertices[vertex]));
    // Faces may have more than three corners, so each is cut into a fan around its first one. A
    // square gives two triangles: the walk stops at the edge that leads back to the apex.
    for (int face = 0; face < wrapped.faces.size(); ++face) {
        const btConvexHullComputer::Edge& first = wrapped.edges[wrapped.faces[face]];
        const int apex = first.getSourceVertex();
        for (auto* edge = first.getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace())
            _hull->_indices.insert(_hull->_indices.end(), {apex, edge->getSourceVertex(), edge->getTargetVertex()});
    }
    _hull->FindCore();
    return *_hull;
}

void Surface::Search(const Pose& pose, const Bounds& box, Vec3 motion, const Visitor& visit) {
    // A scale of zero along any axis would divide by zero below.
    if (_indices.empty() || Smallest(glm::abs(pose.scale)) == 0)
        return;
    const Quat unturn = glm::conjugate(pose.rotation);
    const Vec3 from = pose.InverseTransformPoint(box.Center());
    // Half the box's size, turned into local space and grown to fit the axes there. Scale is taken
    // as positive here, as a reach has no sign, while the motion below keeps the sign so that it
    // is mirrored along with the surface.
    const Vec3 reach = Bounds::Around({}, box.Size()).Transformed({.rotation = unturn}).max / glm::abs(pose.scale);
    TriangleVisitor visitor([&](int index) {
        if (const Triangle triangle = TriangleAt(index, pose); triangle.normal != Vec3(0))
            visit(triangle);
    });
    if (SquaredLength(motion) > 0) {
        const Vec3 to = from + unturn * motion / pose.scale;
        Tree().performConvexcast(&visitor, ToBullet(from), ToBullet(to), ToBullet(-reach), ToBullet(reach));
    } else if (_bounds.Overlaps({from - reach, from + reach})) {
        // A still box that misses the bounds does not get here, and so does not cause the tree to
        // be built.
        Tree().processAllTriangles(&visitor, ToBullet(from - reach), ToBullet(from + reach));
    }
}

void Surface::AddPoint(Vec3 point) {
    _points.push_back(ToBullet(point));
    _bounds.Include(point);
}

// The mean of the corners lies inside a convex hull, and the nearest face plane limits the ball
// around it. A cube with sides of 2 starts with radius 1, and its faces, 1 away, leave it at that.
// All points and faces must have been added.
void Surface::FindCore() {
    Vec3 middle;
    for (const btVector3& point : _points)
        middle += FromBullet(point) / static_cast<float>(_points.size());
    _core = {middle, middle, Smallest(_bounds.Size()) / 2};
    for (int index = 0; index < TriangleCount(); ++index)
        if (const Triangle face = TriangleAt(index, {}); face.normal != Vec3(0))
            _core.radius = glm::min(_core.radius, glm::abs(glm::dot(face.a - middle, face.normal)));
}

btBvhTriangleMeshShape& Surface::Tree() {
    if (!_tree) {
        // Needs at least one point. The tree refers to the view and the view to the vectors, so
        // all of them must live as long as the tree.
        _view = std::make_unique<btTriangleIndexVertexArray>(TriangleCount(), _indices.data(), 3 * sizeof(int),
                                                             _points.size(), _points[0].m_floats, sizeof(btVector3));
        // Set before the tree is made, which then takes these bounds instead of working them out
        // from the triangles.
        _view->setPremadeAabb(ToBullet(_bounds.min), ToBullet(_bounds.max));
        _tree = std::make_unique<btBvhTriangleMeshShape>(_view.get(), true);
    }
    return *_tree;
}

} // namespace engine::physics
