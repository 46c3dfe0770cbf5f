/*
 * Finds the object that holds a weapon by searching the described entries in order, by id or by
 * type, with one shared fallback.
 */
#include "player/weapons/WeaponHolders.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

engine::Object* WeaponHolders::GetHolder(std::string_view id) const {
    const auto found = std::ranges::find(_weaponHolders, id, &WeaponHolder::Id);
    return found == _weaponHolders.end() ? _defaultHolder : found->Holder;
}

engine::Object* WeaponHolders::GetHolder(WeaponType type) const {
    const auto found = std::ranges::find(_weaponHolders, type, &WeaponHolder::Type);
    return found == _weaponHolders.end() ? _defaultHolder : found->Holder;
}

void WeaponHolders::Describe(engine::Fields& fields) {
    fields("_weaponHolders", _weaponHolders);
    fields("_defaultHolder", _defaultHolder);
}

void WeaponHolders::WeaponHolder::Describe(engine::Fields& fields) {
    fields("Id", Id);
    // The key differs from the member's name, Type; renaming it would stop matching data that uses
    // "WeaponType".
    fields("WeaponType", Type);
    fields.Required("Holder", Holder);
}

} // namespace Code::Logic
