#pragma once

namespace Code::Logic {

/// The vehicle models. Save files hold the values. The crane is `Car_16`, the excavator `Car_17` and the mini-loader
/// `Car_18`.
enum class VehicleIdType {
    None,
    Airplane_1,
    Airplane_2,
    Helicopter_1,
    Helicopter_2,
    Car_1,
    Car_2,
    Car_3,
    Car_4,
    Car_5,
    Car_6,
    Car_7,
    Car_8,
    Car_9,
    Car_10,
    Car_11,
    Car_12,
    Car_13,
    Car_14,
    Car_15,
    Car_16,
    Car_17,
    Car_18,
    Car_19,
    Car_20,
    Car_21,
    Car_22,
    Car_23,
    Car_24,
    Car_25,
    Helicopter_3,
    Airplane_3,
};

} // namespace Code::Logic
