#pragma once

#include "engine/core/Math.h"
#include "world/spawning/InventoryObjectType.h"

#include <string>

namespace engine {
class BoxCollider;
class Object;
} // namespace engine

// How the spawner, remove mode, the gravity gun, the crane and the save file see the things in a map.
namespace Code::Logic {

class ILiftPointService;
class IMovableObjectService;

/// How an object is being carried: by the gravity gun (`Following`) or on the crane's hook (`HingeJoint`).
enum class ControlledMoveType { None, Following, HingeJoint };

/// Something that remove mode may select and delete.
class IRemovableObject {
public:
    virtual ~IRemovableObject() = default;

    virtual bool RemovableObject() const = 0;
    virtual void SetRemovableObject(bool removable) = 0;
    /// Null from the moment the removal starts.
    virtual engine::Object* GameObject() const = 0;
    virtual bool MarkedAsRemoved() const = 0;
    virtual InventoryObjectType ObjectType() const = 0;
    virtual void SelectRemovable() = 0;
    virtual void DeselectRemovable() = 0;
    virtual void Remove() = 0;
};

/// Something that the gravity gun or the crane may carry.
class IMovableObject {
public:
    virtual ~IMovableObject() = default;

    virtual bool MovableObject() const = 0;
    virtual void SetMovableObject(bool movable) = 0;
    virtual engine::Object* GameObject() const = 0;
    /// The footprint.
    virtual engine::BoxCollider& BoxCollider() const = 0;
    virtual IMovableObjectService& GetMovableObjectService() const = 0;
    /// Null until the object has been handed the game factory.
    virtual ILiftPointService* GetLiftPointService() const = 0;
    /// The gravity gun gives the point to follow and where it took hold; the crane gives neither.
    virtual void StartControlledMove(ControlledMoveType controlledMoveType, engine::Object* target,
                                     engine::Vec3 initialTargetPosition) = 0;
    virtual void FinishControlledMove() = 0;
    virtual void Push(engine::Vec3 direction) = 0;
};

/// Something that is written to the map's save file.
class IPersistentObject {
public:
    virtual ~IPersistentObject() = default;

    virtual engine::Object* GameObject() const = 0;
    /// "None" until it has first been saved.
    virtual const std::string& LocalId() const = 0;
    virtual void SetLocalId(std::string value) = 0;
    /// The catalogue item it was made from.
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string id) = 0;
};

/// Something whose footprint must be free before it is placed.
class IFreeSpaceDetector {
public:
    virtual ~IFreeSpaceDetector() = default;

    virtual engine::BoxCollider& BoxCollider() const = 0;
};

/// Something that can be shown as a ghost before it is placed.
class IPreviewItem {
public:
    virtual ~IPreviewItem() = default;

    /// Makes a new object inert.
    virtual void SetupPreview() = 0;
};

/// Something that a ramming vehicle pushes instead of damaging.
class IPushableObject {
public:
    virtual ~IPushableObject() = default;

    virtual void OnPushed(engine::Vec3 direction, int pushingPower) = 0;
};

} // namespace Code::Logic
