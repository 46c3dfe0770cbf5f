#pragma once

#include "player/character/PlayerCharacter.h"
#include "player/character/PlayerComponents.h"
#include "player/kit/movement/FirstPersonController.h"
#include "support/game/Play.h"

namespace support {

/// The player in a yard of obstacles.
class OnFoot : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        StartQuietTown();
        _origin = GetScene().Instantiate("Yards/OnFoot").Position();
        StandAt({0, 0, 0});
    }

    /// These two count from the yard's origin.
    void StandAt(engine::Vec3 place, float heading = 0) { Teleport(_origin + place, heading); }
    engine::Vec3 Place() { return HeroPosition() - _origin; }

    Gunwright::FirstPersonController& Legs() { return Hero().FpController(); }
    Code::Logic::PlayerComponents& Rig() { return Hero().GetPlayerComponents(); }

    engine::Vec3 _origin;
};

} // namespace support
