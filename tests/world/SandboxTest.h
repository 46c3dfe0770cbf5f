#pragma once

#include "support/game/Play.h"
#include "world/buildings/Building.h"
#include "world/buildings/Interior.h"
#include "world/spawning/InventorySpawningService.h"

namespace support {

/// The town, with the player out of the way of the open part of its square.
class SandboxTest : public Play {
protected:
    static inline const engine::Vec3 Site{0, 0, -20};

    void SetUp() override {
        Play::SetUp();
        StartQuietTown();
        Teleport({18, 0, -35});
    }

    Code::Services::IInventorySpawningService& Spawning() { return Get<Code::Services::IInventorySpawningService>(); }
    /// A room of 12 m by 10 m with a flat roof, and a doorway towards +z.
    Code::Logic::Building& Shop(engine::Vec3 at = Site) { return *Spawning().SpawnBuilding("Grocery", at, {}, true); }
    Code::Logic::Interior& Sofa(engine::Vec3 at = Site) {
        return Spawning().SpawnInterior("Sofa", at, {}, true)->Require<Code::Logic::Interior>();
    }
};

} // namespace support
