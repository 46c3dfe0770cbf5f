/*
 * Checks what rays, sweeps and overlap tests report about colliders, against positions worked out
 * by hand or read from the terrain data. Apart from a few frames run to show that a version number
 * stays put, nothing advances the simulation: objects are made or moved, and the next query must
 * already see it.
 */
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PhysicsTest.h"
#include "engine/render/Mesh.h"
#include "engine/render/Terrain.h"

namespace engine {
namespace {

using support::IsNear;
using testing::ElementsAre;
using testing::IsEmpty;
using PhysicsQuery = PhysicsTest;

// These shapes reach 0.5 above their centre, so one set of expected numbers fits them. The second
// is a box cut into two slabs, one of them turned by 90 degrees.
constexpr std::string_view UnitShapes[] = {
    R"("BoxCollider": {})",
    R"("BoxCollider": {"boxes": [[[0, 0.25, 0], [1, 0.5, 1]], [[0, -0.25, 0], [1, 0.5, 1], [0, 90, 0]]]})",
    R"("SphereCollider": {})",
    R"("CapsuleCollider": {"axis": "Z"})",
    R"("MeshCollider": {"model": {"shapes": [{"box": [1, 1, 1]}]}})",
    R"("MeshCollider": {"convex": true, "model": {"shapes": [{"box": [1, 1, 1]}]}})",
};

TEST_F(PhysicsQuery, EveryShapeIsHitWhereItsSurfaceIs) {
    for (const std::string_view shape : UnitShapes) {
        SCOPED_TRACE(shape);
        Object& thing = Thing({100, 0, 0}, shape);
        thing.SetRotation(Euler(0, 33, 0));
        thing.SetLocalScale(Vec3(2));
        const Ray down{{100, 5, 0}, axis::Down};

        const auto hit = _physics.Raycast(down);
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear({100, 1, 0}));
        EXPECT_EQ(hit->normal, axis::Up);
        // Scale 2 puts the top at y = 1, so the ray from 5 travels 4. A sphere of radius 0.5 stops
        // half a metre sooner, at 3.5.
        EXPECT_NEAR(_physics.SphereCast(down, 0.5f).value().distance, 3.5f, 1e-3f);
        EXPECT_EQ(_physics.RaycastAll(down).size(), 1u);
        EXPECT_FALSE(_physics.Raycast(down, 3.9f));
        EXPECT_FALSE(_physics.Raycast({{100, 0.2f, 0}, axis::Right})) << "from inside";
        // Starting 5 cm below the top still has to count as a hit, unlike the deeper sideways ray
        // above.
        EXPECT_TRUE(_physics.Raycast({{100, 0.95f, 0}, axis::Down}, 0.1f)) << "from sunken feet";

        EXPECT_EQ(_physics.OverlapSphere({100, 1.45f, 0}, 0.5f).size(), 1u);
        EXPECT_THAT(_physics.OverlapSphere({100, 1.55f, 0}, 0.5f), IsEmpty());
        // The size is given as half extents. Turned by 45 degrees the box reaches 0.707 down, to
        // 0.893, and touches; unturned at 1.58 it ends at 1.08 and misses.
        EXPECT_EQ(_physics.OverlapBox({100, 1.6f, 0}, Vec3(0.5f), Euler(45, 0, 0)).size(), 1u);
        EXPECT_THAT(_physics.OverlapBox({100, 1.58f, 0}, Vec3(0.5f)), IsEmpty());

        std::vector<Vec3> corners;
        thing.Require<Collider>().AppendTriangles(corners);
        float volume = 0;
        // Adds up signed tetrahedra from the centre, where inward triangles count as negative. A
        // sphere of radius 1 holds about 4.19 and flat facets cost some of that, so the bound is
        // lower.
        for (std::size_t at = 0; at < corners.size(); at += 3)
            volume += glm::dot(corners[at] - thing.Position(),
                               glm::cross(corners[at + 1] - corners[at], corners[at + 2] - corners[at])) /
                      6;
        EXPECT_GT(volume, 3) << "the triangles face outward";
        thing.SetActive(false);
    }
}

TEST_F(PhysicsQuery, SeesChangesOfTheSameFrame) {
    const Ray ray{{0, 0, -5}, axis::Forward};
    Object& body = Thing({}, R"("RigidBody": {})", R"("children": {"Arm": {"components": {"BoxCollider": {}}}})");
    Object& arm = *body.Find("Arm");
    auto& box = arm.Require<BoxCollider>();
    EXPECT_EQ(_physics.Raycast(ray).value().collider.Get(), &box);
    EXPECT_EQ(box.AttachedBody(), body.Get<RigidBody>());

    body.SetPosition({0, 0, 2});
    // The box's near face is at 2 - 0.5 = 1.5 and the ray starts at -5, which makes 6.5.
    EXPECT_FLOAT_EQ(_physics.Raycast(ray).value().distance, 6.5f);
    arm.SetLocalPosition({0, 0, 1});
    EXPECT_FLOAT_EQ(_physics.Raycast(ray).value().distance, 7.5f);
    box.SetTrigger(true);
    EXPECT_TRUE(_physics.Raycast(ray));
    EXPECT_FALSE(_physics.Raycast(ray, 20, {}, Triggers::Ignore));
    // The box is a trigger by now, and this list leaves triggers out.
    EXPECT_THAT(_physics.CollidersIn(Bounds::Around({}, Vec3(20)), LayerMask::All()), IsEmpty());
    arm.SetLayer(_engine.Layers().IndexOf("IgnoreRaycast"));
    EXPECT_FALSE(_physics.Raycast(ray));
    EXPECT_TRUE(_physics.Raycast(ray, 20, LayerMask::All()));
    box.SetEnabled(false);
    EXPECT_FALSE(_physics.Raycast(ray, 20, LayerMask::All()));
    EXPECT_THAT(box.WorldBounds().Center(), IsNear({0, 0, 3}));
}

TEST_F(PhysicsQuery, ListsComeInAFixedOrderAndVersionsFollowMoves) {
    auto* far = Block({0, 0, 9}, Vec3(1)).Get<Collider>();
    auto* near = Block({0, 0, 3}, Vec3(1)).Get<Collider>();
    // Overlaps come in order of creation, not of distance, whereas the ray hits below start with
    // the nearest.
    EXPECT_THAT(_physics.OverlapSphere({}, 20, Mask("Ground")), ElementsAre(far, near));
    EXPECT_EQ(_physics.RaycastAll({}).at(0).collider.Get(), near);

    const auto version = far->GeometryVersion();
    RunFrames(3);
    EXPECT_EQ(far->GeometryVersion(), version);
    far->GetObject().Rotate({0, 10, 0});
    EXPECT_NE(far->GeometryVersion(), version);
}

TEST_F(PhysicsQuery, MeshesNameTheTriangleAndCanBeReplacedOrMadeConvex) {
    auto mesh = std::make_shared<Mesh>();
    mesh->positions = {{0, 0, 0}, {0, 0, 1}, {1, 0, 0}, {3, 1, 0}, {3, 1, 1}, {4, 1, 0}};
    mesh->indices = {0, 1, 2, 3, 4, 5};
    auto& collider = Thing({}, R"("MeshCollider": {})").Require<MeshCollider>();
    const auto down = [&](float x) { return _physics.Raycast({{x, 9, 0.2f}, axis::Down}); };
    collider.SetSharedMesh(mesh);
    EXPECT_EQ(down(3.2f).value().triangleIndex, 1);
    EXPECT_FALSE(down(2));

    // The mesh is edited in place and handed over again: the same pointer must still make the
    // collider take up the new positions.
    mesh->positions[0].y = mesh->positions[1].y = mesh->positions[2].y = -2;
    collider.SetSharedMesh(mesh);
    EXPECT_NEAR(down(0.2f).value().point.y, -2, 1e-4f);
    collider.SetConvex(true);
    // The hull closes the gap between the two triangles, so x = 2 is hit, but there is no triangle
    // of the mesh to name.
    EXPECT_EQ(down(2).value().triangleIndex, -1);
}

TEST_F(PhysicsQuery, TerrainIsHitAtTheHeightItIsDrawn) {
    const TerrainData& data = *TerrainGround(R"({"noise": [8, 30]})").Require<TerrainCollider>().Data();
    // Steps of 6.5 against cells of 4 make the samples land at varying places inside the cells.
    for (float at = 0; at < 390; at += 6.5f)
        EXPECT_NEAR(_physics.Raycast({{at - 200, 100, at / 2 - 200}, axis::Down}).value().point.y,
                    data.HeightAt(at, at / 2), 1e-3f);
}

} // namespace
} // namespace engine
