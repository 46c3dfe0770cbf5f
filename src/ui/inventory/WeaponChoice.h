#pragma once

#include <string>

namespace Code::Logic {
class IWeaponModeService;
}

namespace Code::UI {

/// The weapon chosen in the inventory, and what the window's opening and closing mean for the weapon mode.
class WeaponChoice {
public:
    /// The id of the tile that leaves the player's hands empty.
    static constexpr auto NoWeapon = "None";

    explicit WeaponChoice(Logic::IWeaponModeService& weaponMode) : _weaponMode(weaponMode) {}

    const std::string& SelectedWeaponId() const { return _selectedWeaponId; }
    /// Puts it in his hand, not yet ready to fire.
    void Choose(const std::string& id);
    /// Whether he is aiming it now.
    bool IsDrawn() const;
    void Draw();
    void OnWindowOpened();
    void OnWindowClosed();

private:
    Logic::IWeaponModeService& _weaponMode;
    std::string _selectedWeaponId = NoWeapon;
};

} // namespace Code::UI
