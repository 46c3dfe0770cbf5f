#pragma once

#include "engine/scene/Component.h"

namespace Code::Logic {

/// Something that is cleared off a plot before a house is built there.
class IPlaceableObject {
public:
    virtual ~IPlaceableObject() = default;

    virtual void Remove() = 0;
};

/// Marks where a plot may stand.
class PlotSpawnPoint final : public engine::Component {
public:
    std::string Id;

    void Describe(engine::Fields& fields) override;
};

/// A piece of land that can have an owner and a house. Until it is initialised it is vacant and cannot be taken.
class ResidentialPlot final : public engine::Component {
public:
    engine::Event<> ChangedOwner;
    /// Raised only by the `Initialize` that takes a building.
    engine::Event<> Initialized;

    void Initialize(std::string plotID);
    void Initialize(std::string plotID, std::string ownerID, std::string ownerName);
    void Initialize(std::string plotID, std::string ownerID, std::string ownerName, engine::Object& building);

    const std::string& PlotID() const { return _plotID; }
    bool IsInitialized() const { return _isInitialized; }
    /// Its position and local scale mark the plot's area.
    engine::Object& ObjectsDetector() const { return *_objectsDetector; }

    bool IsOwned() const { return _isOwned; }
    const std::string& OwnerName() const { return _ownerName; }
    void SetOwner(std::string ownerID, std::string ownerName);
    void SetOwner(std::string ownerName);
    /// Raises nothing.
    void RemoveOwner();

    engine::Object* GetBuilding() const { return _building; }
    void AddBuilding(engine::Object& building);
    void RemoveBuilding() { _building = nullptr; }

    void Describe(engine::Fields& fields) override;

private:
    engine::Ref<engine::Object> _building;
    engine::Ref<engine::Object> _objectsDetector;
    std::string _plotID;
    std::string _ownerID;
    std::string _ownerName;
    bool _isOwned = false;
    bool _isInitialized = false;
};

} // namespace Code::Logic
