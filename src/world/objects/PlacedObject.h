#pragma once

#include "engine/scene/Object.h"
#include "world/objects/SpawnableContracts.h"

namespace engine {
class RigidBody;
}

namespace Code::Infrastructure {
class IGameFactory;
}

namespace Code::Logic {

class ObjectSelectionSkin;

/// What buildings, furniture, vehicles, bots and bot cars have in common: they are removed, carried and saved alike.
/// A subclass hands over its carry service when it wakes.
class PlacedObject : public engine::Component,
                     public IRemovableObject,
                     public IMovableObject,
                     public IPersistentObject {
public:
    PlacedObject();
    ~PlacedObject() override;

    /// Lets the crane find it.
    void Construct(Infrastructure::IGameFactory& gameFactory);

    engine::Object* GameObject() const final { return _markedAsRemoved ? nullptr : &GetObject(); }
    engine::BoxCollider& BoxCollider() const override { return *_boxCollider; }
    engine::RigidBody& Body() const { return *_rigidbody; }

    bool RemovableObject() const final { return _removableObject; }
    void SetRemovableObject(bool removable) final { _removableObject = removable; }
    bool MarkedAsRemoved() const final { return _markedAsRemoved; }
    void SelectRemovable() final;
    void DeselectRemovable() final;
    void Remove() final;

    bool MovableObject() const final { return _movableObject; }
    void SetMovableObject(bool movable) final { _movableObject = movable; }
    IMovableObjectService& GetMovableObjectService() const final { return *_movableObjectService; }
    ILiftPointService* GetLiftPointService() const final { return _liftPointService.get(); }

    const std::string& LocalId() const final { return _localId; }
    void SetLocalId(std::string value) final { _localId = std::move(value); }
    const std::string& Id() const final { return _id; }
    void SetId(std::string id) final { _id = std::move(id); }

    /// "_boxCollider", "_selectionSkin" and "_rigidbody" default to the components on the object itself.
    void Describe(engine::Fields& fields) override;

protected:
    void SetMovableObjectService(std::unique_ptr<IMovableObjectService> service);
    /// Neither the gravity gun, nor another crane, nor remove mode may take what hangs on a hook.
    void SetHangingOnHook(bool hanging) { _movableObject = _removableObject = !hanging; }
    /// Dynamic with gravity, or kinematic without.
    void SetLoose(bool loose);

    void Update() override;
    void OnDestroy() override;

    ControlledMoveType _controlledMoveType = ControlledMoveType::None;

private:
    /// Raises the subclass's class-wide event. The object is already marked, and not yet destroyed.
    virtual void RaiseRemoved() = 0;

    engine::Ref<engine::BoxCollider> _boxCollider;
    engine::Ref<ObjectSelectionSkin> _selectionSkin;
    engine::Ref<engine::RigidBody> _rigidbody;
    engine::Ref<engine::Object> _liftPoint;
    std::unique_ptr<IMovableObjectService> _movableObjectService;
    std::unique_ptr<ILiftPointService> _liftPointService;
    std::string _id;
    std::string _localId = "None";
    bool _removableObject = false;
    bool _movableObject = false;
    bool _markedAsRemoved = false;
};

/// A placed object that the inventory offers, and so one with a ghost.
class SpawnableObject : public PlacedObject, public IFreeSpaceDetector, public IPreviewItem {
public:
    engine::BoxCollider& BoxCollider() const final { return PlacedObject::BoxCollider(); }
    void SetupPreview() override;
};

/// Drops the entries of a saved-objects list that are gone or being removed.
void PruneRemoved(std::vector<engine::Ref<IPersistentObject>>& objects);

} // namespace Code::Logic
