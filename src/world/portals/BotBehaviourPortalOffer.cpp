/*
 * Sends a figure to one random target after another around the portal, in a loop with no end of
 * its own.
 */
#include "world/portals/BotBehaviourPortalOffer.h"

#include "actors/bots/body/BotCharacterMove.h"
#include "actors/routes/RandomTargetService.h"
#include "engine/scene/Fields.h"

namespace Code::Logic {

void BotBehaviourPortalOffer::Describe(engine::Fields& fields) {
    fields.OrOwn("_botMove", _botMove);
    fields.Required("_portalPoint", _portalPoint);
}

engine::Routine BotBehaviourPortalOffer::Stroll() {
    constexpr float LeastOffset = 3, ArrivalDistance = 0.5f;
    constexpr int FramesBetweenChecks = 3;
    const engine::Vec2 firstWait{0.5f, 2.5f}, laterWaits{1.8f, 4};
    const engine::Vec3 areaExtents{7, 0, 6};
    const RandomTargetService targets(*_portalPoint, areaExtents);

    // The loop's step brings in the longer waits after the first trip, so the figure sets off
    // within 2.5 s at first and rests for 1.8 to 4 s later.
    for (engine::Vec2 wait = firstWait;; wait = laterWaits) {
        co_await engine::Seconds(Random().Range(wait.x, wait.y));
        const engine::Vec3 target = targets.GetTargetPointForCharacter(GetObject(), LeastOffset);
        _botMove->MoveTo(target);
        // Starting from infinity forces a first measurement; after that the distance is taken once
        // every three frames.
        for (float distance = engine::Infinity; distance > ArrivalDistance;) {
            distance = glm::distance(GetObject().Position(), target);
            for (int frame = 0; frame < FramesBetweenChecks; ++frame)
                co_await engine::NextFrame();
        }
    }
}

} // namespace Code::Logic
