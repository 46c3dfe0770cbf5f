/*
 * Drives the player's view with simulated drags, stick pushes and taps, then compares the camera,
 * its look target and the FollowRig with fixed numbers. Places are measured from _origin, so the
 * scene's own offset does not matter. Where a value eases, game time is let pass before it is
 * read; where it is read straight after a call, it has to change at once.
 */
#include "player/OnFoot.h"

#include "engine/render/Camera.h"
#include "engine/render/FollowRig.h"
#include "player/camera/CameraRootDamp.h"
#include "player/camera/CameraRootFollow.h"
#include "player/camera/PlayerCamera.h"
#include "ui/inventory/InventoryTabType.h"

namespace support {
namespace {

using engine::EulerAngles;
using engine::Vec3;

TEST_F(OnFoot, ThePitchIsClampedAndTheCameraStaysOutOfWallsAndGround) {
    StandAt({-20, 0, 4});
    const engine::Object& camera = HeroCamera().GetObject();
    // He stands at z 4, so the camera may hang back by less than 1.9 on this axis, although it
    // keeps 6 from its target in the open.
    EXPECT_GT(camera.Position().z - _origin.z, 2.1);

    StandAt({0, 0, 0});
    // A negative drag raises the pitch and a positive one lowers it. Three drags of 250 pixels go
    // past either limit, so the clamp decides the result and the comparison can be exact.
    for (const auto& [pixels, pitch] : {std::pair{-250, 70}, {250, -30}}) {
        for (int drag = 0; drag < 3; ++drag)
            Player().DragView({0, pixels});
        EXPECT_EQ(HeroCamera().CurrentXLookAngle(), pitch);
        // At a pitch of -30 the camera looks up from below, which would take it under the ground
        // if nothing held it.
        EXPECT_GT(camera.Position().y - _origin.y, 0.1);
    }
}

TEST_F(OnFoot, ADampedAnchorEasesToItsTargetOnlyWhenStepped) {
    GetEngine().GetContent().Define("Damped", "template", R"({"children": {"Goal": {"position": [10, 0, 0]},
        "Anchor": {"components": {"CameraRootDamp": {"_target": "Goal"}}}}})");
    auto& anchor = *GetScene().Instantiate("Damped").GetInChildren<Code::Logic::CameraRootDamp>();
    // Game time alone must not move the anchor: it stays at 0 until Follow is called.
    Player().Wait(0.1);
    EXPECT_EQ(anchor.GetObject().Position(), Vec3(0));
    anchor.Follow();
    EXPECT_LT(anchor.GetObject().Position().x, 1);
    for (int frame = 0; frame < 180; ++frame)
        anchor.Follow();
    // The goal lies at height 0, so the 1.375 is added by the component itself.
    EXPECT_THAT(anchor.GetObject().Position(), IsNear({10, 1.375f, 0}, 0.01f));
}

TEST_F(OnFoot, TheViewSwingsBehindASteeredVehicleAndIsLevelAgainOnFoot) {
    auto& camera = HeroCamera();
    const auto& rig = camera.GetObject().Require<engine::FollowRig>();
    engine::Object& body = Hero().GetObject();
    engine::Object& vehicle = GetScene().Create("Vehicle");
    vehicle.SetPositionAndRotation(_origin + Vec3(5, 8, 0), engine::Euler(0, 90, 0));
    body.SetActive(false);
    Rig().CameraRootFollow->OnChangedViewToCar(vehicle, vehicle.Position());
    camera.ChangeCameraViewToVehicle(vehicle, 9);
    // The factor (1, 1, 0) drops the roll, leaving a pitch of 15 and the vehicle's yaw of 90.
    EXPECT_THAT(EulerAngles(camera.LookTarget().Rotation()) * Vec3(1, 1, 0), IsNear({15, 90, 0}, 0.01f));
    EXPECT_EQ(rig.FieldOfView(), 60);

    // The vehicle turns from 90 to 150. The look target goes along with its position, but 0.9 s
    // after the drag the yaw must still be 90, even with the stick pushed.
    vehicle.SetPositionAndRotation(_origin + Vec3(9, 8, 0), engine::Euler(0, 150, 0));
    Player().DragView({0, 200});
    Player().Push("Stick", {0, 1});
    Player().Wait(0.9);
    EXPECT_THAT(camera.LookTarget().Position(), IsNear(vehicle.Position(), 0.01f));
    EXPECT_NEAR(EulerAngles(camera.LookTarget().Rotation()).y, 90, 0.01);
    Player().Wait(0.2);
    // The long drag has left the pitch below zero. Were -10 read back as 350 during the swing, the
    // upper limit of 70 would throw the view over, so the sign is checked.
    Player().DragView({5, 0}, 0.05);
    EXPECT_LT(camera.CurrentXLookAngle(), 0) << "a drag while aligning from below flipped the view";
    Player().Wait(6);
    EXPECT_NEAR(EulerAngles(camera.LookTarget().Rotation()).y, 150, 0.1);
    Player().Release("Stick");

    camera.OnCraneHeightChanged(10);
    EXPECT_NEAR(rig.CameraDistance(), 19.473, 1e-3);
    EXPECT_NEAR(rig.ShoulderOffset().y, 2.7365, 1e-3);

    // The view is handed back while the body is still tilted, as after a tumble. None of that
    // pitch and roll may stay in the camera once the body is upright.
    body.SetRotation(engine::Euler(20, 150, 30));
    Rig().CameraRootFollow->ChangeParentToPlayer();
    camera.ChangeCameraViewToPlayer(body);
    body.SetRotation(engine::Euler(0, 150, 0));
    body.SetActive(true);
    Player().Wait(2);
    EXPECT_LT(engine::AngleBetween(camera.GetObject().Rotation(), engine::Euler(15, 150, 0)), 0.1);
    EXPECT_NEAR(glm::distance(camera.GetObject().Position(), camera.LookTarget().Position()), 6, 0.01);
    EXPECT_NEAR(camera.GetCamera().FieldOfView(), 45, 0.01);
}

TEST_F(OnFoot, TheViewStandsAsideWhileAGunIsInHandOrTheInventoryIsOpen) {
    const auto& rig = HeroCamera().GetObject().Require<engine::FollowRig>();
    // Drags there and back, so that each measurement leaves the pitch as it found it and the steps
    // below don't drift towards a limit.
    const auto pitchPerDrag = [&] {
        constexpr float Pixels = 40;
        const float before = HeroCamera().CurrentXLookAngle();
        Player().DragView({0, Pixels});
        const float turned = before - HeroCamera().CurrentXLookAngle();
        Player().DragView({0, -Pixels});
        return turned;
    };
    Player().Wait(0.3);
    const float centred = pitchPerDrag();
    // This baseline is divided by later, so a drag that does nothing has to stop the test here.
    ASSERT_GT(centred, 1);

    struct Step {
        const char* action;
        bool aside;
    };
    const auto tapGun = [&] { Player().Tap("GunButton"); };
    const auto open = [&] { OpenInventory(); };
    const auto close = [&] { CloseInventory(); };
    const auto choose = [&](const char* id) {
        return [this, id] { SelectItem(Code::UI::InventoryTabType::Weapons, id); };
    };
    const auto placeTab = [&] { SelectTab(Code::UI::InventoryTabType::Interior); };
    // The order matters, since each step starts from what the last one left: closing the inventory
    // keeps the view aside with the gun out, but centres it once the gun has been given up.
    const std::pair<std::function<void()>, Step> steps[] = {
        {open, {"open with the gun put away", true}},
        {close, {"close with the gun put away", false}},
        {tapGun, {"draw the gun", true}},
        {open, {"open with the gun out", true}},
        {close, {"close with the gun out", true}},
        {tapGun, {"put the gun away", false}},
        {open, {"open again with the gun put away", true}},
        {choose("None"), {"give the gun up", true}},
        {close, {"close with nothing to draw", false}},
        {open, {"open with nothing to draw", true}},
        {choose("Pistol_01"), {"choose a gun", true}},
        {placeTab, {"go on to place things", true}},
        {close, {"close with the chosen gun out", true}},
    };
    for (const auto& [act, step] : steps) {
        SCOPED_TRACE(step.action);
        act();
        Player().Wait(0.3);
        EXPECT_EQ(rig.CameraSide(), step.aside ? 0.75f : 0.5f);
        EXPECT_NEAR(rig.ShoulderOffset().y, step.aside ? 0.3 : 0, 1e-6);
        // The view turns more slowly when aside: 0.25 / 0.6 is about 0.42 of the centred turn for
        // the same 40 pixels.
        EXPECT_NEAR(pitchPerDrag() / centred, step.aside ? 0.25 / 0.6 : 1, 0.02);
    }
}

} // namespace
} // namespace support
