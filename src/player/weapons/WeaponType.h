#pragma once

namespace Code::Logic {

/// The kinds of weapon. Save files hold the values, ad placements the names.
enum class WeaponType {
    None,
    GravityGun,
    Pistol_01,
    SCAR,
    Shotgun_01,
    AK_74,
    M15,
    Bazooka,
    Pistol_02,
    Pistol_03,
    Pistol_04,
    Revolver,
    Marker,
    SniperRifle_01,
    SniperRifle_02,
    Shotgun_02,
};

} // namespace Code::Logic
