/*
 * Spins a bot car's wheels by the distance covered each frame, and slows a damaged car.
 */
#include "actors/traffic/BotCarMove.h"

#include "engine/scene/Fields.h"

namespace Code::Logic {

void BotCarMove::SetSpeedOnDamaged() {
    constexpr float DamagedShare = 0.2f;
    // Counted from the speed stored in Awake, so a second call slows the car no further: 20 gives
    // 4 each time.
    SetSpeed(_speedMax * DamagedShare);
}

void BotCarMove::Describe(engine::Fields& fields) {
    AgentMove::Describe(fields);
    fields.Required("_wheelModels", _wheelModels);
}

void BotCarMove::Awake() {
    Agent().SetUpdateRotation(true);
    _speedMax = Agent().Speed();
}

void BotCarMove::Update() {
    constexpr float DegreesPerMetre = 20;
    if (const float metres = CurrentSpeed() * Time().DeltaTime(); metres > 0)
        for (engine::Object* wheel : _wheelModels)
            wheel->Rotate({metres * DegreesPerMetre, 0, 0});
}

} // namespace Code::Logic
