#pragma once

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace Gunwright {
class PlayerCharacter;
}

namespace Code::Logic {
class BaseWeapon;
}

namespace Code::UI {

/// What the player of the current map has in hand, for the buttons that work it.
class HeldWeapon {
public:
    /// `onChanged` follows his weapon set's `ChangedWeapon`, from when he gets one.
    void Watch(Gunwright::PlayerCharacter& player, std::function<void()> onChanged);
    void StopWatching();

    /// Both may be null.
    Gunwright::PlayerCharacter* Player() const { return _player; }
    Logic::BaseWeapon* Get() const;
    bool IsGravityGun() const;

private:
    engine::Ref<Gunwright::PlayerCharacter> _player;
    engine::Subscription _weaponsInitialized;
    engine::Subscription _weaponChanged;
};

} // namespace Code::UI
