/*
 * Checks where a follow camera stands behind its target, how it eases to new settings and how
 * walls and ground hold it off. The fixture builds target and camera; tests turn the target, run
 * frames and read the eye's position.
 */
#include "engine/render/FollowRig.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Rendering.h"

#include "support/engine/EngineTest.h"

namespace {

using namespace engine;
using support::IsNear;

class FollowRigTest : public support::EngineTest {
protected:
    FollowRigTest() {
        InstallPhysics(_engine);
        InstallRendering(_engine);
        InstallFollowRig(_engine);
        _rig = Make(R"({"children": {
            "Look": {"position": [0, 1.5, 0]},
            "Eye": {"components": {"Camera": {}, "FollowRig": {"camera": ".", "target": "Look", "obstacles": ["Ground"]}}}
        }})")
                   .GetInChildren<FollowRig>();
    }

    Object& MakeBlock(Vec3 center, Vec3 size) {
        Object& block = Make(R"({"layer": "Ground", "components": {"BoxCollider": {}}})");
        block.Require<BoxCollider>().SetSize(size);
        block.SetPosition(center);
        return block;
    }

    Vec3 Eye() const { return _rig->GetObject().Position(); }

    FollowRig* _rig;
};

TEST_F(FollowRigTest, StandsBehindTheShoulderAndEasesToANewDistanceAndLens) {
    _rig->Target()->SetRotation(Euler(0, 90, 0));
    RunFrames(1);
    // Turned by 90 degrees the target faces +x, so behind it is -x. The first frame already stands
    // at the full distance, without easing.
    EXPECT_THAT(Eye(), IsNear({-6, 1.5f, 0}));

    _rig->SetShoulderOffset({1, 0.3f, 0});
    _rig->SetCameraSide(0.75f);
    _rig->SetCameraDistance(20);
    _rig->SetFieldOfView(60);
    RunFrames(1);
    EXPECT_GT(Eye().x, -7);
    RunSeconds(2);
    // The side scales the shoulder offset by 2 * 0.75 - 1 = 0.5, and right is -z at this yaw,
    // which gives -0.5.
    EXPECT_THAT(Eye(), IsNear({-20, 1.8f, -0.5f}, 0.01f));
    EXPECT_NEAR(_rig->GetObject().Require<Camera>().FieldOfView(), 60, 0.01f);
}

TEST_F(FollowRigTest, NeverEntersAWallOrTheGround) {
    MakeBlock({0, -0.5f, 0}, {100, 1, 100});
    Object& wall = MakeBlock({0.9f, 5, 0}, {1, 10, 100});
    _rig->SetCameraSide(1);
    // Looking up by 30 degrees would put the eye at 1.5 - 3 = -1.5, under the ground, and the
    // wall's face is at x = 0.4.
    for (int yaw = 0; yaw < 720; yaw += 3) {
        _rig->Target()->SetRotation(Euler(-30, static_cast<float>(yaw), 0));
        RunFrames(1);
        ASSERT_LT(Eye().x, 0.2f) << yaw;
        ASSERT_GT(Eye().y, 0.2f) << yaw;
    }
    wall.Destroy();
    _rig->Target()->SetRotation({});
    RunSeconds(2);
    EXPECT_THAT(Eye(), IsNear({1, 1.5f, -6}, 0.01f));
}

} // namespace
