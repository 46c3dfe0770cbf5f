#pragma once

namespace engine {
class Object;
}

namespace Code::Logic {

enum class InteractableType { None, Character };

/// What the player can ask of a pedestrian.
enum class CharacterInteractionType { None, Walk, Wave };

/// Something that offers the player buttons when he comes near.
class IInteractable {
public:
    virtual ~IInteractable() = default;

    virtual InteractableType GetInteractableType() const = 0;
    /// Where the buttons float.
    virtual engine::Object& ActionsUIPoint() const = 0;
    virtual bool CanInteractWithPlayer() const = 0;
};

} // namespace Code::Logic
