#pragma once

#include "engine/scene/Component.h"
#include "player/weapons/WeaponType.h"

namespace Code::Logic {

/// Where on a body each weapon is held.
class WeaponHolders final : public engine::Component {
public:
    /// The holder listed first for that weapon, else "_defaultHolder", which may be null.
    engine::Object* GetHolder(std::string_view id) const;
    engine::Object* GetHolder(WeaponType type) const;

    void Describe(engine::Fields& fields) override;

private:
    struct WeaponHolder {
        std::string Id;
        WeaponType Type = WeaponType::None;
        engine::Ref<engine::Object> Holder;

        void Describe(engine::Fields& fields);
    };

    std::vector<WeaponHolder> _weaponHolders;
    engine::Ref<engine::Object> _defaultHolder;
};

} // namespace Code::Logic
