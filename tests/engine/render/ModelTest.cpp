/*
 * Builds models and terrain from short JSON texts and checks the results by measured quantities
 * such as volume, bounds, area, triangle count and colour. A text goes through a component on a
 * new object, and the mesh or terrain data is read back from it. Winding, gaps and mirroring are
 * thus tested without comparing lists of vertices.
 */
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Terrain.h"
#include "support/engine/EngineTest.h"

namespace engine {
namespace {

using support::IsNear;

class ModelTest : public support::EngineTest {
protected:
    ModelTest() { InstallRendering(_engine); }

    // Each call makes a new object. The mesh is reached through that object's model, so callers
    // get a reference and own nothing.
    const Mesh& MeshOf(std::string_view model) {
        return Make(fmt::format(R"({{"components": {{"MeshRenderer": {{"model": {}}}}}}})", model))
            .Require<MeshRenderer>()
            .GetModel()
            ->GetMesh();
    }
};

/// Comes out right only for a closed surface that faces outwards.
float Volume(const Mesh& mesh) {
    // For a closed surface the choice of this point does not matter. It lies off centre so that a
    // missing face shows up in the sum.
    const Vec3 apex{3, -2, 5};
    float volume = 0;
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        const auto corner = [&](int offset) { return mesh.positions[mesh.indices[index + offset]] - apex; };
        volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
    }
    return volume;
}

TEST_F(ModelTest, ShapesAreClosedAndFaceOutwards) {
    // The volumes follow from the sizes. Four mirrored copies of a box of 1 by 1 by 2 give 8; 2 by
    // 3 repeats, twice round, give 12. The 2.598 is the area of a hexagon of radius 1, the cross
    // section of the torus and the tube here.
    const std::pair<const char*, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "bevel": 0.1)", 7.885f},
        {R"("box": 2, "taper": [0, 1], "shear": [1, 0])", 4},
        {R"("box": 1, "scale": [-1, 1, 2], "mirror": "xz", "at": [3, 0, 3])", 8},
        {R"("box": 1, "repeat": [[2, 2, 0, 0], [3, 0, 0, 2]], "radial": 2)", 12},
        {R"("box": 0.5, "from": [0, 0, 0], "to": [3, 4, 0])", 1.25f},
        {R"("wedge": 2)", 4},
        {R"("cylinder": [1, 2], "hole": 0.5, "axis": "x", "sides": 64)", 1.5f * Pi},
        {R"("cone": [1, 3], "sides": 64)", Pi},
        {R"("sphere": [1, 2, 1], "sides": 64)", 8 * Pi / 3},
        {R"("capsule": [1, 4], "sides": 64, "smooth": true)", 10 * Pi / 3},
        {R"("torus": [2, 1], "sides": 64, "arc": 180)", 2.598f * 2 * Pi},
        {R"("tube": [[0, 0, 0], [0, 1, 0], [0, 2, 0]], "radius": 1)", 2.598f * 2},
        {R"("extrude": [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], "axis": "x")", 7},
        {R"("loft": [[2, 2, 0, 1], [0, 2, 0, 1], [-1, 2, 0, 3]])", 8},
    };
    // One percent leaves room for the round shapes, whose 64 flat sides enclose slightly less than
    // the true curve.
    for (const auto& [shape, volume] : cases)
        EXPECT_NEAR(Volume(MeshOf(fmt::format(R"({{"shapes": [{{{}}}]}})", shape))), volume, volume * 0.01f) << shape;
}

TEST_F(ModelTest, AnOpaqueBoxHidesWhatIsBehindItFromWithinItsShape) {
    // Where a block is expected it must fit inside the shape: a bevel of 0.25 pulls the sides in
    // from 1 to 0.75. Between two points the box's y side takes their distance, 3, in place of its
    // own 4. An entry without bounds means that the shape must yield no block.
    const std::pair<const char*, std::optional<Bounds>> cases[] = {
        {R"("box": [2, 4, 6], "at": [1, 0, 0])", Bounds{{0, -2, -3}, {2, 2, 3}}},
        {R"("box": 2, "bevel": 0.25)", Bounds{Vec3(-0.75f), Vec3(0.75f)}},
        {R"("box": [2, 4, 6], "rot": [0, 90, 0], "scale": [-1, 1, 1], "at": [5, 0, 0])",
         Bounds{{2, -2, -1}, {8, 2, 1}}},
        {R"("box": [1, 4, 2], "from": [0, 0, 0], "to": [0, 0, 3])", Bounds{{-0.5f, -1, 0}, {0.5f, 1, 3}}},
        {R"("box": 2, "taper": [0.5, 1])", std::nullopt},
        {R"("box": 2, "color": "#FF000080")", std::nullopt},
        {R"("box": 0.5)", std::nullopt},
        {R"("cylinder": [1, 2])", std::nullopt},
    };
    for (const auto& [shape, inside] : cases) {
        const Mesh& mesh = MeshOf(fmt::format(R"({{"shapes": [{{{}}}]}})", shape));
        Bounds blocks;
        for (const Block& block : mesh.blocks)
            blocks.Include(block.GetBounds());
        if (inside) {
            ASSERT_EQ(mesh.blocks.size(), 1u) << shape;
            EXPECT_THAT(blocks.min, IsNear(inside->min)) << shape;
            EXPECT_THAT(blocks.max, IsNear(inside->max)) << shape;
        } else {
            EXPECT_TRUE(mesh.blocks.empty()) << shape;
        }
    }
    // A figure moves its shapes apart, so nothing in it stays put to hide what is behind.
    EXPECT_TRUE(MeshOf(R"({"shapes": [{"box": 2, "bone": "Arm"}]})").blocks.empty());
}

TEST_F(ModelTest, AConcaveOutlineIsFilledWithoutOverlap) {
    const Mesh& mesh = MeshOf(R"({"shapes": [{"polygon": [[1,1], [2,1], [2,3], [3,3], [3,0], [0,0], [0,3], [1,3]]}]})");
    // An outline of 8 corners splits into 8 - 2 = 6 triangles, and one folded back across the
    // notch would face down.
    ASSERT_EQ(mesh.TriangleCount(), 6);
    for (std::size_t index = 0; index < mesh.indices.size(); index += 3) {
        const auto corner = [&](int offset) { return mesh.positions[mesh.indices[index + offset]]; };
        EXPECT_GT(glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y, 0);
    }
}

TEST_F(ModelTest, ExtendingAndIncludingRecolourSlotsAndReplaceGroups) {
    const Color green{0, 1, 0};
    const Mesh& extended = MeshOf(R"({"extends": "Render/Car", "colors": {"paint": "#00FF00"},
                                      "shapes": {"wheels": null, "mast": {"box": 1, "on": [0, 4, 0]}}})");
    EXPECT_THAT(extended.colors, testing::Contains(green));
    // Setting the wheels to null takes them out, so the lowest point is now 0.3. The mast has its
    // foot at 4 and is 1 high, which puts the top at 5.
    EXPECT_NEAR(extended.bounds.min.y, 0.3f, 1e-3f);
    EXPECT_NEAR(extended.bounds.max.y, 5, 1e-3f);

    // Here the paint slot is given the name of another slot, and the including model supplies the
    // colour for that one.
    const Mesh& included = MeshOf(R"({"colors": {"livery": "#00FF00"},
                                      "shapes": [{"model": "Render/Car", "colors": {"paint": "livery"}}]})");
    EXPECT_THAT(included.colors, testing::Contains(green));
}

TEST_F(ModelTest, FaultsAreContentErrors) {
    // Defined first because the first faulty shape refers to it. A model that includes itself has
    // to end in an error, not in endless recursion.
    _engine.GetContent().Define("Loop", Model::Kind, R"({"shapes": [{"model": "Loop"}]})");
    for (const char* shape : {R"("model": "Loop")", R"("box": 1, "colour": "red")", R"("blob": 1)", R"("lathe": [])",
                              R"("box": 1, "mirror": "w")", R"("box": 1, "repeat": [1e8, 1, 0, 0])"})
        EXPECT_THROW(MeshOf(fmt::format(R"({{"shapes": [{{{}}}]}})", shape)), ContentError) << shape;
}

TEST_F(ModelTest, BakingFollowsMirroredBonesAndBlendShapes) {
    Object& figure = Make(R"({"position": [10, 0, 0], "components": {"SkinnedMeshRenderer": {"model": {"shapes": [
        {"box": 1, "at": [2, 0, 0], "bone": "RightArm", "mirror": "x"},
        {"box": 1, "blend": {"rope": [[0, -8, 0], [0, 0, 0]]}}]}}},
        "children": {"LeftArm": {"position": [-1, 0, 0]}, "RightArm": {"position": [1, 0, 0]}}})");
    auto& skin = figure.Require<SkinnedMeshRenderer>();
    // The mirrored box is centred at -2, which is 1 to the left of the left arm. Turning the arm
    // by -90 degrees carries it to 1 above the arm, which gives the 1.5 at the top and the -1.5 at
    // the left.
    figure.Find("LeftArm")->SetLocalRotation(Euler(0, 0, -90));
    // Weight 50 applies half of the shift of -8: the lower side goes from -0.5 down by 4 to -4.5.
    skin.SetBlendShapeWeight(0, 50);
    Mesh baked;
    skin.BakeMesh(baked);
    // The bounds are in the figure's own space, so its position of 10 does not show in them.
    EXPECT_THAT(baked.bounds.min, IsNear({-1.5f, -4.5f, -0.5f}));
    EXPECT_THAT(baked.bounds.max, IsNear({2.5f, 1.5f, 0.5f}));
    // Its pieces are culled one by one where it is wide, so they are found where they have moved to.
    Bounds pieces;
    for (const MeshPiece& piece : baked.pieces)
        pieces.Include(piece.bounds);
    EXPECT_EQ(pieces, baked.bounds);
}

TEST_F(ModelTest, TerrainIsShapedAndPaintedAboutItsMiddleAndDrawnAtItsHeights) {
    auto& terrain = Make(R"({"position": [-50, 1, -30], "components": {"Terrain": {"data": {
        "size": [100, 60], "cell": 2, "layers": ["Terrain/Grass", "Terrain/Earth"],
        "heights": [{"noise": [5, 9]}, {"at": [20, 0], "size": 30, "level": 2}],
        "paint": [{"layer": "Terrain/Earth", "path": [[-50, 10], [50, 10]], "radius": 2, "blend": 1}]}}}})")
                        .Require<Terrain>();
    const TerrainData& data = *terrain.Data();
    // Heights are placed from the middle of the terrain, so the level patch at x = 20 reaches from
    // 5 to 35 and covers this point. Its level of 2 plus the object's own height of 1 makes 3.
    EXPECT_FLOAT_EQ(terrain.HeightAt({30, 0, 10}), 3);
    // Splat indices count from the corner in cells of 2: 20 * 2 - 30 = 10 lies on the path, while
    // 10 * 2 - 30 = -10 is 20 away from it.
    EXPECT_FLOAT_EQ(data.SplatWeight(7, 20, 1), 1);
    EXPECT_FLOAT_EQ(data.SplatWeight(7, 10, 0), 1);

    float area = 0;
    for (const Asset<Mesh>& chunk : data.Chunks())
        for (std::size_t index = 0; index < chunk->indices.size(); index += 3) {
            const auto corner = [&](int offset) { return chunk->positions[chunk->indices[index + offset]]; };
            const Vec3 middle = (corner(0) + corner(1) + corner(2)) / 3.0f;
            // The middle of a triangle matches only if heights are interpolated over the same
            // split of the cell that is drawn.
            ASSERT_NEAR(data.HeightAt(middle.x, middle.z), middle.y, 1e-3f);
            area += glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y / 2;
        }
    // Seen from above the triangles must cover 100 by 60 just once; a gap, an overlap or a flipped
    // triangle would change the sum.
    EXPECT_NEAR(area, 6000, 0.1f);
}

} // namespace
} // namespace engine
