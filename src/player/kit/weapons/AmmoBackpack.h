#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Content.h"

namespace engine {
struct Sprite;
}

namespace Gunwright {

/// The player's reserve of ammunition, by the names of its types. A name that it lacks is logged as an error.
class AmmoBackpack final : public engine::Component {
public:
    bool InfiniteAmmo() const { return _infiniteAmmo; }
    /// False for an unknown type.
    bool IsEmpty(std::string_view name) const;
    bool HasRoomFor(std::string_view name) const;
    int GetCurrentAmmo(std::string_view name) const;
    /// Kept between 0 and what the type allows.
    void SetCurrentAmmo(std::string_view name, int value);
    engine::Asset<engine::Sprite> GetHudIcon(std::string_view name) const;

    void Describe(engine::Fields& fields) override;

private:
    struct Ammunition {
        std::string name;
        engine::Asset<engine::Sprite> hudIcon;
        int currentAmmo = 0;
        int maxAmmo = 0;

        void Describe(engine::Fields& fields);
    };

    std::vector<Ammunition> _ammunition;
    bool _infiniteAmmo = false;
};

} // namespace Gunwright
