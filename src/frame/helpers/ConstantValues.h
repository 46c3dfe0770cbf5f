#pragma once

namespace Code::StaticData {

/// The gravity gun's push impulses, and the drag of vehicles with and without a driver.
struct ConstantValues {
    static constexpr int INTERIOR_PUSH_FORCE = 1500;
    static constexpr int VEHICLE_PUSH_FORCE = 40000;
    static constexpr int CAR_BOT_PUSH_FORCE = 40000;
    static constexpr int CHARACTER_PUSH_FORCE = 1200;
    static constexpr int ENEMY_PUSH_FORCE = 2000;

    static constexpr float VEHICLE_DEFAULT_DRAG = 1.5f;
    static constexpr float VEHICLE_DRIVING_DRAG = 0.02f;
    static constexpr float VEHICLE_DEFAULT_ANGULAR_DRAG = 0.6f;
    static constexpr float VEHICLE_DRIVING_ANGULAR_DRAG = 0.05f;
};

} // namespace Code::StaticData
