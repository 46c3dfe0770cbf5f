/*
 * Looks ammunition up by name in a list read from data, and answers an unknown name with false, 0
 * or null. Callers take rounds by reading the count and setting a new one.
 */
#include "player/kit/weapons/AmmoBackpack.h"

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Fields.h"

namespace Gunwright {

namespace {

// Returns a pointer into the list, const or not as the list is; of duplicate names the first wins.
auto* Find(auto& ammunition, std::string_view name) {
    const auto found = std::ranges::find_if(ammunition, [name](const auto& ammo) { return ammo.name == name; });
    if (found == ammunition.end())
        engine::log::Error("Incorrect ammo name: {}", name);
    return found == ammunition.end() ? nullptr : &*found;
}

} // namespace

bool AmmoBackpack::IsEmpty(std::string_view name) const {
    // Infinite ammunition skips the lookup, so it is never empty, and an unknown name is then not
    // logged.
    const Ammunition* ammo = _infiniteAmmo ? nullptr : Find(_ammunition, name);
    return ammo && ammo->currentAmmo < 1;
}

bool AmmoBackpack::HasRoomFor(std::string_view name) const {
    const Ammunition* ammo = Find(_ammunition, name);
    return ammo && ammo->currentAmmo < ammo->maxAmmo;
}

int AmmoBackpack::GetCurrentAmmo(std::string_view name) const {
    const Ammunition* ammo = Find(_ammunition, name);
    return ammo ? ammo->currentAmmo : 0;
}

void AmmoBackpack::SetCurrentAmmo(std::string_view name, int value) {
    // With a maximum of 30, a value of 45 is stored as 30 and -5 as 0.
    if (Ammunition* ammo = Find(_ammunition, name))
        ammo->currentAmmo = std::max(0, std::min(value, ammo->maxAmmo));
}

engine::Asset<engine::Sprite> AmmoBackpack::GetHudIcon(std::string_view name) const {
    const Ammunition* ammo = Find(_ammunition, name);
    return ammo ? ammo->hudIcon : nullptr;
}

void AmmoBackpack::Describe(engine::Fields& fields) {
    fields("ammunition", _ammunition);
    fields("infiniteAmmo", _infiniteAmmo);
}

void AmmoBackpack::Ammunition::Describe(engine::Fields& fields) {
    fields.Required("name", name);
    fields("hudIcon", hudIcon);
    fields("currentAmmo", currentAmmo);
    fields("maxAmmo", maxAmmo);
}

} // namespace Gunwright
