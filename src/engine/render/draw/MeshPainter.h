#pragma once

#include "engine/render/draw/DrawList.h"
#include "engine/render/gl/Gl.h"

#include <map>
#include <unordered_map>

namespace engine {

struct Atmosphere;
struct DrawCounters;

/// How the meshes of one pass are projected and lit.
struct MeshPass {
    Mat4 viewProjection{1};
    /// Null for a pass that writes depth alone.
    const Atmosphere* atmosphere = nullptr;
    /// From the world to the shadow map on texture unit `ShadowUnit`.
    std::optional<Mat4> toShadowMap;
    /// The distance from the camera at which shadows have faded away.
    float shadowReach = 0;
    bool fog = true;
    double time = 0;

    static constexpr int ShadowUnit = 1;
};

/// Draws meshes, keeping their GL buffers for as long as the meshes live.
class MeshPainter {
public:
    explicit MeshPainter(DrawCounters& counters);
    ~MeshPainter();

    /// Brings copies together, so that they share a draw call, and puts what hides most first.
    static void SortForInstancing(std::vector<MeshDraw>& draws);
    /// In the order given.
    void Draw(std::span<const MeshDraw> draws, const MeshPass& pass);
    /// Forgets the meshes that have died and the figures of the last picture, and poses those of `list`. Each figure
    /// that a pass draws must be among them.
    void StartPicture(const DrawList& list);

private:
    struct Buffers;
    struct PosedVertex;

    /// Appends each vertex of a figure where the bones of `skin` put it.
    static void Pose(const Buffers& buffers, std::span<const Mat4> skin, std::vector<PosedVertex>& into);

    const Buffers& BuffersOf(const MeshDraw& draw, const MeshPass& pass);
    const gl::Program& ProgramFor(const MeshDraw& draw, const MeshPass& pass, bool shadowed);

    DrawCounters& _counters;
    std::unordered_map<const Mesh*, std::unique_ptr<Buffers>> _buffers;
    std::map<unsigned, gl::Program> _programs;
    gl::Buffer _instances;
    /// The figures of this picture, each as its bones put it, by the first of its skin's matrices.
    std::vector<PosedVertex> _posed;
    std::unordered_map<const Mat4*, std::size_t> _posedAt;
    gl::Buffer _posedVertices;
    gl::VertexArray _posedLayout;
    /// The indices of the pieces of scenery that a pass draws, where only some of a batch's pieces show.
    std::vector<std::uint32_t> _gathered;
    gl::Buffer _gatheredIndices{GL_ELEMENT_ARRAY_BUFFER};
    int _callsSinceFlush = 0;
};

} // namespace engine
