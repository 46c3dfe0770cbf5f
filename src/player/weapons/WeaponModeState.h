#pragma once

namespace Code::Logic {

/// What the player is doing with his gun.
enum class WeaponModeState {
    /// Out and aimed. Only now do shots hit.
    EnabledShown,
    /// To be drawn again when he leaves the vehicle.
    EnabledHidden,
    /// In hand behind the open inventory.
    EnabledPreview,
    /// Owned, but put away.
    DisabledShown,
    DisabledHiddenNotEquipped,
    /// Put away, while he drives or the inventory is open.
    DisabledHiddenEquipped,
};

/// What a state becomes when the player gets into a vehicle.
constexpr WeaponModeState WhileDriving(WeaponModeState state) {
    using enum WeaponModeState;
    return state == EnabledShown ? EnabledHidden : state == DisabledShown ? DisabledHiddenEquipped : state;
}

/// What a state becomes when he is back on his feet.
constexpr WeaponModeState OnFoot(WeaponModeState state) {
    using enum WeaponModeState;
    return state == EnabledHidden ? EnabledShown : state == DisabledHiddenEquipped ? DisabledShown : state;
}

} // namespace Code::Logic
