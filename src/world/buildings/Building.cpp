/*
 * Moves a placed building in one of two ways, on the crane's hook or after a target, and lets it
 * drop when the move ends. The type stored at the start tells the finish what to undo.
 */
#include "world/buildings/Building.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "world/buildings/FacingArrows.h"
#include "world/moving/MovableBuildingService.h"

namespace Code::Logic {

using engine::Vec3;

Vec3 Building::GetFacadePosition() const {
    // A box centred at (0, 3, 0) and 8 deep gives (0, 3, 4).
    return BoxCollider().WorldBounds().Center() + engine::axis::Forward * (BoxCollider().Size().z / 2);
}

float Building::GetBuildingWidth() const {
    return BoxCollider().Size().x;
}

void Building::StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                   Vec3 initialTargetPosition) {
    // Loose furniture would slide into the walls, or drop through a floor that hangs on the hook without colliders.
    if (controlledMoveType != ControlledMoveType::None)
        FixBodiesWithin(GetObject());
    if (controlledMoveType == ControlledMoveType::HingeJoint) {
        _colliders.Suspend(GetObject());
        SetHangingOnHook(true);
    } else if (controlledMoveType == ControlledMoveType::Following) {
        GetMovableObjectService().StartControlledMove(controlledMoveType, target, initialTargetPosition);
    }
    _controlledMoveType = controlledMoveType;
}

void Building::FinishControlledMove() {
    const ControlledMoveType finished = std::exchange(_controlledMoveType, ControlledMoveType::None);
    if (finished == ControlledMoveType::HingeJoint) {
        // The colliders come back before the service finishes, because its finish switches them
        // itself.
        _colliders.Restore();
        SetHangingOnHook(false);
    }
    // This includes the hook, where the service never began to follow: its finish turns gravity on
    // and starts the settling.
    if (finished != ControlledMoveType::None)
        GetMovableObjectService().FinishControlledMove();
}

void Building::Describe(engine::Fields& fields) {
    PlacedObject::Describe(fields);
    fields.Required("_facingArrows", _facingArrows);
}

void Building::Awake() {
    SetMovableObjectService(std::make_unique<MovableBuildingService>(Body(), *this));
}

} // namespace Code::Logic
