#pragma once

#include "engine/scene/Object.h"

namespace Gunwright {

/// The tags that the kit knows things by. Each test takes an object or one of its components.
struct TagsManager {
    static constexpr auto MainCamera = "MainCamera";
    static constexpr auto Player = "Player";
    static constexpr auto NPC = "GWK/NonPlayerCharacter";
    static constexpr auto Pickup = "GWK/Pickup";

    static bool IsMainCamera(const auto& thing) { return TagOf(thing) == MainCamera; }
    static bool IsPlayer(const auto& thing) { return TagOf(thing) == Player; }
    static bool IsNPC(const auto& thing) { return TagOf(thing) == NPC; }
    static bool IsPickup(const auto& thing) { return TagOf(thing) == Pickup; }

private:
    static const std::string& TagOf(const engine::Object& object) { return object.Tag(); }
    static const std::string& TagOf(const engine::Component& component) { return component.GetObject().Tag(); }
};

} // namespace Gunwright
