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

} // namespace Code::Logic
