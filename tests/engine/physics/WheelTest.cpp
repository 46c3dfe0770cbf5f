/*
 * Puts a four-wheeled body on slopes, flat ground and kerbs and checks that it rests, rolls,
 * steers and stops. A test builds the ground, then the car, and the helpers work on the car made
 * last. Driving is done by a hook that sets steering, motor, brakes and body force before each
 * step and sums up the yaw; it is switched off before the sum is returned.
 */
#include "engine/physics/PhysicsTest.h"
#include "engine/physics/WheelCollider.h"

namespace engine {
namespace {

using support::IsNear;

class PhysicsWheel : public PhysicsTest {
protected:
    void MakeCar(float mass, Vec3 position) {
        _car =
            Thing(position, R"("RigidBody": {"centerOfMass": [0, 0.6, 0]},
                                  "BoxCollider": {"center": [0, 0.9, 0], "size": [1.8, 1.2, 4.2]})",
                  R"("children": {"Wheel": {"components": {"WheelCollider": {"visual": "Hub"}}, "children": {"Hub": {}},
                        "copies": [[-0.8, 0.35, 1.3], [0.8, 0.35, 1.3], [-0.8, 0.35, -1.3], [0.8, 0.35, -1.3]]}})")
                .Get<RigidBody>();
        _car->SetMass(mass);
        // The helpers rely on the order of the copies: 0 and 1 are the front wheels, 2 and 3 the
        // rear.
        _wheels = Body().GetAllInChildren<WheelCollider>();
    }
    Object& Body() { return _car->GetObject(); }
    float Speed() { return glm::dot(_car->Velocity(), Body().Forward()); }
    void BrakeRearWheels(float torque) {
        for (WheelCollider* wheel : {_wheels[2], _wheels[3]})
            wheel->SetBrakeTorque(torque);
    }

    /// Drives as the game's cars do, and returns the degrees turned.
    float Drive(float throttle, float steer, float seconds) {
        float turned = 0;
        Object& hook = EachStep([&] {
            const Vec3 forward = Body().Forward();
            const float gas = glm::abs(Speed()) > 28 ? 0 : throttle;
            // Above 0.3 forwards the velocity is turned to where the nose points, which removes
            // sideways drift. The vertical part is kept, so falls and bumps are not flattened.
            if (Speed() > 0.3f)
                _car->SetVelocity(WithY(forward * glm::length(_car->Velocity()), _car->Velocity().y));
            for (int index : {0, 1}) {
                // Steering closes a fifth of the gap per step: from 0 towards 30 it goes to 6,
                // then to 10.8.
                _wheels[index]->SetSteerAngle(Lerp(_wheels[index]->SteerAngle(), steer * 30, 0.2f));
                _wheels[index + 2]->SetMotorTorque(gas * 500);
            }
            // Above a speed of 28 gas is 0 as well, so the cap brakes the car and does not just
            // let it coast.
            BrakeRearWheels(gas == 0 ? 5000 : 0);
            _car->AddForce(Horizontal(forward) * 4000.0f * gas);
            turned += glm::degrees(_car->AngularVelocity().y) * Clock::PhysicsStep;
            _worstTilt = glm::max(_worstTilt, AngleBetween(Body().Up(), axis::Up));
        });
        RunSeconds(seconds);
        // The lambda writes to local variables of this method, so it must not run after the
        // return.
        hook.SetActive(false);
        return turned;
    }

    RigidBody* _car = nullptr;
    std::vector<WheelCollider*> _wheels;
    float _worstTilt = 0;
};

TEST_F(PhysicsWheel, ABrakedCarStandsStillOnASlopeAndRollsWhenReleased) {
    Block({0, -0.5f, 0}, {200, 1, 200}, {12, 0, 5});
    MakeCar(2500, {0, 0.6f, 0});
    BrakeRearWheels(Infinity);
    RunSeconds(3);
    EXPECT_TRUE(_car->IsSleeping());
    const Vec3 parked = Body().Position();
    // Waking the car before each step keeps sleep from hiding a slow creep.
    Object& hook = EachStep([&] { _car->WakeUp(); });
    RunSeconds(5);
    EXPECT_THAT(Body().Position(), IsNear(parked, 0.02f));

    hook.SetActive(false);
    RunSeconds(1);
    BrakeRearWheels(0);
    RunSeconds(2);
    EXPECT_GT(Speed(), 3);
}

TEST_F(PhysicsWheel, ACarRestsAtItsDrawnHeightAndFallsWhenTheGroundGoes) {
    Object& ground = MeshGround();
    MakeCar(1200, {0, 8, 0});
    RunSteps(5);
    EXPECT_FALSE(_wheels[0]->IsGrounded());
    // With no load the suspension hangs 0.15 below the wheel's own position; at rest the hub is
    // back level with it, at 0.35.
    EXPECT_NEAR(_wheels[0]->GetObject().Find("Hub")->LocalPosition().y, -0.15f, 1e-3f);
    RunSeconds(5);
    EXPECT_TRUE(_car->IsSleeping() && _wheels[0]->IsGrounded());
    EXPECT_NEAR(Body().Position().y, 0, 0.01f);
    EXPECT_NEAR(_wheels[0]->GetObject().Find("Hub")->Position().y, 0.35f, 0.01f);
    ground.SetActive(false);
    RunSeconds(1);
    EXPECT_LT(Body().Position().y, -4);
}

TEST_F(PhysicsWheel, ACarDrivesCrossesKerbsSteersAndStops) {
    Ground();
    for (float z = -290; z < -100; z += 16)
        Block({0, 0.075f, z}, {200, 0.15f, 5}, {0, 25, 0});
    for (const float mass : {1200.0f, 2500.0f}) {
        SCOPED_TRACE(mass);
        MakeCar(mass, {0, 0, -300});
        EXPECT_NEAR(Drive(1, 0, 12), 0, 10);
        EXPECT_GT(Speed(), 25);
        // A wheel of radius 0.35 covers about 2.2 m per turn, so 25 m/s is near 682 rpm.
        EXPECT_NEAR(_wheels[3]->Rpm(), Speed() / (2 * Pi * 0.35f) * 60, 20);

        EXPECT_THAT(Drive(1, 1, 3), testing::AllOf(testing::Gt(90), testing::Lt(300)));
        EXPECT_LT(Drive(1, -1, 3), -70);
        // Gives the steering a second to return to the middle before the straight run is measured.
        Drive(1, 0, 1);
        EXPECT_NEAR(Drive(1, 0, 1), 0, 3);
        EXPECT_LT(glm::abs(Drive(0, 1, 7)), 300) << "braking in a turn does not spin it";
        EXPECT_NEAR(Speed(), 0, 0.01f);
        // In reverse the same steering swings the nose the other way, so the yaw is negative.
        EXPECT_LT(Drive(-1, 1, 2), -20);
        EXPECT_LT(_worstTilt, 15);
        Body().SetActive(false);
    }
}

} // namespace
} // namespace engine
