/*
 * Keeps the state that placed things share while they are selected, carried and removed. Each
 * update drives the carry service first and then, once Construct has made it, the lift point
 * service. Removal sets a mark that makes GameObject() null, and the selection, the pruning of
 * saved lists and the event all depend on it.
 */
#include "world/objects/PlacedObject.h"

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Fields.h"
#include "world/moving/LiftPointService.h"
#include "world/moving/MovableObjectService.h"
#include "world/objects/SuspendedColliders.h"
#include "world/removing/ObjectSelectionSkin.h"

namespace Code::Logic {

PlacedObject::PlacedObject() = default;

PlacedObject::~PlacedObject() = default;

void PlacedObject::Construct(Infrastructure::IGameFactory& gameFactory) {
    // Dereferences the collider and the lift point, so the fields must be filled in first.
    _liftPointService = std::make_unique<LiftPointService>(*_boxCollider, *_liftPoint, gameFactory, *this);
}

void PlacedObject::SelectRemovable() {
    if (!_markedAsRemoved)
        _selectionSkin->ChangeSkinToRed();
}

void PlacedObject::DeselectRemovable() {
    if (!_markedAsRemoved)
        _selectionSkin->ChangeSkinToDefault();
}

void PlacedObject::Remove() {
    // Marked before the event, so listeners already get null from GameObject() while the object
    // itself still exists.
    _markedAsRemoved = true;
    RaiseRemoved();
    GetObject().Destroy();
}

void PlacedObject::Describe(engine::Fields& fields) {
    fields.OrOwn("_boxCollider", _boxCollider);
    fields.OrOwn("_selectionSkin", _selectionSkin);
    fields.OrOwn("_rigidbody", _rigidbody);
    fields.Required("_liftPoint", _liftPoint);
}

void PlacedObject::SetMovableObjectService(std::unique_ptr<IMovableObjectService> service) {
    _movableObjectService = std::move(service);
}

void PlacedObject::SetLoose(bool loose) {
    _rigidbody->SetUseGravity(loose);
    _rigidbody->SetKinematic(!loose);
}

void PlacedObject::Update() {
    // Not checked for null, so the subclass must have set its carry service before the first
    // update.
    _movableObjectService->Tick();
    if (_liftPointService)
        _liftPointService->Tick();
}

void PlacedObject::OnDestroy() {
    // Covers destruction that did not go through Remove; no removal event is raised then.
    _markedAsRemoved = true;
    if (_liftPointService)
        _liftPointService->RemoveHookPreview();
}

void SpawnableObject::SetupPreview() {
    DisableAllColliders(GetObject());
}

void PruneRemoved(std::vector<engine::Ref<IPersistentObject>>& objects) {
    std::erase_if(objects, [](const IPersistentObject* object) {
        // The order matters: an empty entry, then one marked as removed, whose GameObject() is
        // null, and only then the object's own state.
        return !object || !object->GameObject() || object->GameObject()->IsDoomed();
    });
}

} // namespace Code::Logic
